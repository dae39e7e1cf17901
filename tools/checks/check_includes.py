#!/usr/bin/env python3
"""Checks that every source file under src/ includes only what its folder may use.

The core's subsystems form layers (common -> i18n -> draws -> stats, tips -> generator,
evaluation, printing, online); the slip page's drawing, the Qt adapters, the windows and the
command-line tool sit on top of them. A file may include files of its own folder and of the
folders its layer lists, nothing else; core files include no Qt header, the slip page no Qt
Widgets header. Prints every offending include and exits 1 when there is one.

Usage: check_includes.py [SRC_DIR]
"""
import os
import re
import sys

CORE_LAYERS = [
    ("common",),
    ("i18n",),
    ("draws",),
    ("stats", "tips"),
    ("generator", "evaluation", "printing", "online"),
]
CORE = [folder for layer in CORE_LAYERS for folder in layer]


def allowed_core(folder):
    """The core folders a core folder may include: its own layer and every layer before it."""
    allowed = set()
    for layer in CORE_LAYERS:
        allowed.update(layer)
        if folder in layer:
            return allowed
    raise KeyError(folder)


def area_of(path):
    """The rule area of a file given relative to src/: ('core', name), ('render',),
    ('platform',), ('ui',), ('cli',) or None for files outside every area."""
    parts = path.split("/")
    top = parts[0]
    if top in CORE:
        if len(parts) >= 3 and parts[1] == "ui":
            return ("ui",)
        if top == "printing" and len(parts) >= 3 and parts[1] == "render":
            return ("render",)
        if len(parts) == 2:
            return ("core", top)
        return None
    if top == "app":
        return ("ui",)
    if top in ("platform", "cli"):
        return (top,)
    return None


def target_kind(include):
    """What an include names: ('core', folder), ('render',), ('platform',), ('ui',),
    ('cli',), or None for a file of another kind (the standard library, a library header)."""
    area = area_of(include)
    return area


QT_HEADER = re.compile(r"^(Q[A-Za-z0-9_]*|Qt[A-Za-z]*/.*|q[a-z0-9_]*\.h)$")
WIDGETS = re.compile(
    r"^(QtWidgets/.*|QtCharts/.*|QtPrintSupport/.*|QApplication|QWidget|QDialog|QMainWindow|"
    r"QPushButton|QLabel|QLineEdit|QCheckBox|QSpinBox|QComboBox|QMessageBox|QPrint[A-Za-z]*|"
    r"QChart[A-Za-z]*|QLayout|Q[HV]BoxLayout|QGridLayout|QFormLayout|QTabWidget|QToolButton|"
    r"QAbstractButton|QGroupBox|QRadioButton|QMenu|QMenuBar|QStatusBar|QAction|QFileDialog|"
    r"QDateEdit|QProgressBar|QScrollArea|QTableWidget|QHeaderView|QFontDialog|QColorDialog)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def check_file(src, path):
    """The offending includes of one file, as 'path:line: text' strings."""
    area = area_of(path)
    if area is None:
        return []
    problems = []
    with open(os.path.join(src, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quoted, name = m.group(1) == '"', m.group(2)
            where = f"{path}:{number}: {line.strip()}"
            project = quoted and os.path.exists(os.path.join(src, name))
            if not project:
                if QT_HEADER.match(name):
                    if area[0] == "core":
                        problems.append(where + "  (a core file includes Qt)")
                    elif area[0] == "render" and WIDGETS.match(name):
                        problems.append(where + "  (the slip page uses Qt Gui only)")
                continue
            target = target_kind(name)
            if target is None:
                problems.append(where + "  (includes a file outside every folder's rules)")
                continue
            ok = True
            if area[0] == "core":
                ok = target[0] == "core" and target[1] in allowed_core(area[1])
            elif area[0] in ("render", "platform"):
                ok = target[0] == "core" or target == area
            elif area[0] == "cli":
                ok = target[0] in ("core", "platform", "render", "cli")
            elif area[0] == "ui":
                ok = target[0] != "cli"
            if not ok:
                problems.append(where + f"  ({'/'.join(area)} may not include {'/'.join(target)})")
    return problems


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src")
    src = os.path.normpath(src)
    problems = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith((".h", ".cpp", ".in")):
                rel = os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/")
                problems.extend(check_file(src, rel))
    for problem in sorted(problems):
        print(problem)
    print(f"{len(problems)} include(s) against the layer order", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
