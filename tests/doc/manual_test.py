"""The help document "Ziehwerk.pdf" and the hit sound "yippee.wav" that the build produces.

Paths: PRIMITIVA_MANUAL_PDF and PRIMITIVA_SOUND_WAV when set, else <build>/data/..., where
<build> is the grandparent folder of PRIMITIVA_CLI (the built src/primitiva-cli).
"""

import array
import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import unittest
import wave

CHAPTERS = [
    "Die Seite „Lottotipp“",
    "Die Seite „Berechnung“",
    "Die Seite „Diagramm“",
    "Die Seite „Datenbank“",
    "Die Seite „Internet-Optionen“",
    "Das Befehlszeilenwerkzeug primitiva-cli",
]
SECTIONS = ["Statistisch", "Schein Optimierung", "Mathematisch", "Allgemein",
            "Der Zahlenauswahl-Dialog", "Die Lage anpassen"]


def build_dir():
    cli = os.environ.get("PRIMITIVA_CLI")
    return pathlib.Path(cli).resolve().parent.parent if cli else None


def located(variable, name):
    if os.environ.get(variable):
        return pathlib.Path(os.environ[variable])
    build = build_dir()
    if build is None:
        raise unittest.SkipTest(f"set {variable} or PRIMITIVA_CLI to find {name}")
    return build / "data" / name


def pdftotext(pdf, *options):
    result = subprocess.run(["pdftotext", *options, str(pdf), "-"], capture_output=True,
                            text=True, encoding="utf-8", check=True)
    return result.stdout.split("\f")[:-1]  # every page ends with a form feed


@unittest.skipUnless(shutil.which("pdftotext"), "pdftotext (poppler-utils) is not installed")
class ManualPdfTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pdf = located("PRIMITIVA_MANUAL_PDF", "Ziehwerk.pdf")
        if not cls.pdf.is_file():
            raise AssertionError(f"{cls.pdf} was not built (target help-files)")
        cls.pages = pdftotext(cls.pdf, "-layout")

    def contents(self):
        """Entries (title, page) of the table of contents, which fills the pages before the
        page of its first entry."""
        def entries_of(text):
            found = []
            for line in text.splitlines():
                if re.search(r"Seite \d+ von \d+\s*$", line):
                    continue  # the footer
                match = re.fullmatch(r"\s*(\S.*?)\s{2,}(\d+)\s*", line)
                if match:
                    found.append((match.group(1).strip(), int(match.group(2))))
            return found

        first = entries_of(self.pages[0])
        self.assertTrue(first, "no table of contents on page 1")
        entries = []
        for text in self.pages[:first[0][1] - 1]:
            entries += entries_of(text)
        return entries

    def test_title_block_and_contents_on_the_first_page(self):
        self.assertIn("Korvanes Lotto — Handbuch", self.pages[0])
        self.assertIn("Inhaltsverzeichnis", self.pages[0])

    def test_every_page_has_its_number_in_the_footer(self):
        total = len(self.pages)
        self.assertGreater(total, 10)
        for number, text in enumerate(self.pages, start=1):
            footer = text.strip().splitlines()[-1]
            self.assertRegex(footer, rf"Seite {number} von {total}\s*$", f"page {number}")

    def test_contents_lead_to_the_pages_of_the_headings(self):
        entries = dict(self.contents())
        for title in CHAPTERS + SECTIONS:
            with self.subTest(title=title):
                self.assertIn(title, entries)
                page = entries[title]
                lines = [line.strip() for line in self.pages[page - 1].splitlines()]
                self.assertIn(title, lines, f"heading not on page {page}")

    def test_text_is_searchable_as_written(self):
        text = "".join(pdftotext(self.pdf))
        self.assertNotRegex(text, "[\ufb00-\ufb06]", "ligatures break searching and copying")
        for caption in ["Samstag Ziehungen", "Donnerstag Ziehungen", "Tipps berechnen",
                        "maximale Übereinstimmungen mit anderen Tipps", "DrawServer",
                        "PRIMITIVA_HOME", "Test.txt", "Test.rtf", "Primitiva.conf"]:
            self.assertIn(caption, " ".join(text.split()), caption)

    @unittest.skipUnless(shutil.which("pdffonts"), "pdffonts is not installed")
    def test_dejavu_is_embedded(self):
        fonts = subprocess.run(["pdffonts", str(self.pdf)], capture_output=True, text=True,
                               check=True).stdout.splitlines()[2:]
        self.assertTrue(fonts)
        for line in fonts:
            self.assertIn("DejaVu", line)
            self.assertEqual(line.split()[-5], "yes", line)  # the "emb" column


class ManualPdfToolTest(unittest.TestCase):
    def setUp(self):
        build = build_dir()
        self.tool = build / "doc" / "manualpdf" if build else None
        if self.tool is None or not self.tool.is_file():
            self.skipTest("the manualpdf tool is not in the build folder")
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def run_tool(self, source, target):
        return subprocess.run([str(self.tool), str(source), str(target)], capture_output=True,
                              text=True, timeout=120)

    def test_bad_paths_fail_with_a_message(self):
        folder = pathlib.Path(self.folder.name)
        good = folder / "in.md"
        good.write_text("# Kapitel\n\nText.\n", encoding="utf-8")
        cases = {
            "missing input": (folder / "missing.md", folder / "out.pdf", "missing.md"),
            "input is a folder": (folder, folder / "out.pdf", str(folder)),
            "unwritable output": (good, folder / "no" / "such" / "out.pdf", "out.pdf"),
        }
        for name, (source, target, mentioned) in cases.items():
            with self.subTest(name):
                result = self.run_tool(source, target)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(mentioned, result.stderr)

    def test_renders_a_small_document(self):
        folder = pathlib.Path(self.folder.name)
        source = folder / "in.md"
        source.write_text("# Erstes Kapitel\n\nText.\n\n## Abschnitt\n\n| A | B |\n|---|---|\n"
                          "| 1 | 2 |\n\n# Zweites Kapitel\n\nMehr.\n", encoding="utf-8")
        target = folder / "out.pdf"
        result = self.run_tool(source, target)
        self.assertEqual(result.returncode, 0, result.stderr)
        pages = pdftotext(target, "-layout") if shutil.which("pdftotext") else None
        if pages is None:
            return
        self.assertEqual(len(pages), 3)  # contents, then one page per chapter
        self.assertRegex(pages[0], r"Erstes Kapitel\s+2")
        self.assertRegex(pages[0], r"Zweites Kapitel\s+3")
        self.assertIn("Zweites Kapitel", pages[2])


class SoundTest(unittest.TestCase):
    def test_hit_sound_is_a_short_clean_mono_jingle(self):
        path = located("PRIMITIVA_SOUND_WAV", "yippee.wav")
        self.assertTrue(path.is_file(), f"{path} was not built (target help-files)")
        with wave.open(str(path)) as sound:
            self.assertEqual(sound.getnchannels(), 1)
            self.assertEqual(sound.getsampwidth(), 2)
            self.assertIn(sound.getframerate(), (22050, 44100))
            duration = sound.getnframes() / sound.getframerate()
            self.assertTrue(0.3 <= duration <= 1.5, duration)
            samples = array.array("h", sound.readframes(sound.getnframes()))
        if array.array("h", [1]).tobytes() != b"\x01\x00":
            samples.byteswap()
        peak = max(abs(s) for s in samples)
        rms = (sum(s * s for s in samples) / len(samples)) ** 0.5
        self.assertGreater(rms, 0.02 * 32768, "silent")
        self.assertLess(peak, 0.9 * 32768, "too close to clipping")
        self.assertLess(abs(samples[0]) + abs(samples[-1]), 0.02 * 32768, "clicks at the ends")


if __name__ == "__main__":
    unittest.main()
