"""The include check holds the source tree to its layer order and catches what breaks it."""
import importlib.util
import os
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
module_source = importlib.util.spec_from_file_location(
    "check_includes", os.path.join(ROOT, "tools", "checks", "check_includes.py"))
check_includes = importlib.util.module_from_spec(module_source)
module_source.loader.exec_module(check_includes)


def problems_in(files):
    """Writes files {relative path: text} into a fresh src/ folder and checks every one."""
    with tempfile.TemporaryDirectory() as src:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(src, path)), exist_ok=True)
            with open(os.path.join(src, path), "w", encoding="utf-8") as f:
                f.write(text)
        found = []
        for path in sorted(files):
            found.extend(check_includes.check_file(src, path))
        return found


# Headers the cases include; each exists so that the check sees a file of the project.
HEADERS = {p: "#pragma once\n" for p in [
    "common/text.h", "i18n/languages.h", "draws/drawfile.h", "stats/statistic.h",
    "tips/tipsheet.h", "generator/generatorrun.h", "printing/sliplayout.h",
    "printing/render/slipreportpainter.h", "platform/httpclient.h", "tips/ui/tipsheetwidget.h",
    "app/mainwindow.h", "cli/cli.h"]}


class LayerOrder(unittest.TestCase):
    def test_the_source_tree_keeps_the_order(self):
        problems = []
        src = os.path.join(ROOT, "src")
        for folder, _, names in os.walk(src):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    rel = os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/")
                    problems.extend(check_includes.check_file(src, rel))
        self.assertEqual(problems, [])

    def test_cases(self):
        cases = [
            # (file, include, allowed)
            ("common/fileio.cpp", '"i18n/languages.h"', False),
            ("common/fileio.cpp", '"draws/drawfile.h"', False),
            ("common/fileio.cpp", "<QFile>", False),
            ("i18n/languages.cpp", '"common/text.h"', True),
            ("i18n/languages.cpp", '"draws/drawfile.h"', False),
            ("draws/drawfile.cpp", '"i18n/languages.h"', True),
            ("draws/drawfile.cpp", '"stats/statistic.h"', False),
            ("stats/statistic.cpp", '"tips/tipsheet.h"', True),
            ("tips/tipsheet.cpp", '"stats/statistic.h"', True),
            ("tips/tipsheet.cpp", '"generator/generatorrun.h"', False),
            ("printing/sliplayout.cpp", '"generator/generatorrun.h"', True),
            ("generator/generatorrun.cpp", '"platform/httpclient.h"', False),
            ("generator/generatorrun.cpp", '"tips/ui/tipsheetwidget.h"', False),
            ("generator/generatorrun.cpp", "<vector>", True),
            ("printing/render/slipreportpainter.cpp", "<QPainter>", True),
            ("printing/render/slipreportpainter.cpp", "<QWidget>", False),
            ("printing/render/slipreportpainter.cpp", '"tips/ui/tipsheetwidget.h"', False),
            ("platform/httpclient.cpp", '"draws/drawfile.h"', True),
            ("platform/httpclient.cpp", '"app/mainwindow.h"', False),
            ("tips/ui/tipsheetwidget.cpp", '"app/mainwindow.h"', True),
            ("app/mainwindow.cpp", '"cli/cli.h"', False),
            ("cli/cli.cpp", '"platform/httpclient.h"', True),
            ("cli/cli.cpp", '"printing/render/slipreportpainter.h"', True),
            ("cli/cli.cpp", '"tips/ui/tipsheetwidget.h"', False),
            ("cli/cli.cpp", '"app/mainwindow.h"', False),
        ]
        for path, include, allowed in cases:
            with self.subTest(path=path, include=include):
                files = dict(HEADERS)
                files[path] = f"#include {include}\n"
                found = [p for p in problems_in(files) if p.startswith(path + ":")]
                self.assertEqual(found == [], allowed, found)


if __name__ == "__main__":
    unittest.main()
