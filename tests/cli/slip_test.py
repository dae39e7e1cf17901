"""primitiva-cli slip: the print job's crosses as lines, JSON and a PDF page."""

import datetime
import json
import os
import re
import subprocess
import unittest

from clitest import HomeTestCase


# Rows 1 and 3 filled: row 3 takes the second slip field (lower block row).
SHEET = "1,7,23,44,48,49\r\n,,,,,\r\n5,12,13,14,30,36\r\n"
# Sachsen (preset 0) at the offsets 39, 47: W 14, H 14, L 2, K 0.
SACHSEN_NUMBERS = [
    "QRLabel1 47 39", "QRLabel2 128 39", "QRLabel3 61 81", "QRLabel4 61 123", "QRLabel5 115 123",
    "QRLabel6 128 123",
    "QRLabel13 102 139", "QRLabel14 102 153", "QRLabel15 115 153", "QRLabel16 128 153", "QRLabel17 61 195",
    "QRLabel18 47 209",
]
SACHSEN_GAMES_OFF = ["Spiel77Nein 254 297", "Super6nein 378 297", "GlueckNein 501 297"]


class Slip(HomeTestCase):
    prefix = "primitiva-slip-"

    def setUp(self):
        super().setUp()
        self.sheet = self.write("a.kzt", SHEET)


    def slip(self, *args, settings=("--defaults",)):
        return self.run_cli(*settings, "slip", "--sheet", self.sheet, *args).stdout.splitlines()

    def test_two_presets(self):
        self.assertEqual(self.slip("--days", "sat"), SACHSEN_NUMBERS + ["Samstag 500 268"] + SACHSEN_GAMES_OFF)

        # Bayern (preset 10) at its own offsets 76, 21: W 14, H 15, L 0, K -1 on the even row 2;
        # both days share one place; Super 6 grayed prints neither of its crosses.
        sheet = self.write("b.kzt", "1,2,3,4,5,6\r\n8,15,22,29,36,43\r\n")
        out = self.run_cli("--defaults", "--set", "NeuerSchein=10", "--set", "TippTop=76", "--set", "TippLeft=21",
                           "--set", "Spiel77Ja=1", "--set", "Super6Ja=2", "slip", "--sheet", sheet,
                           "--days", "both").stdout.splitlines()
        self.assertEqual(out, [
            "QRLabel1 21 76", "QRLabel2 35 76", "QRLabel3 49 76", "QRLabel4 63 76", "QRLabel5 76 76",
            "QRLabel6 89 76",
            "QRLabel7 21 195", "QRLabel8 21 210", "QRLabel9 21 225", "QRLabel10 21 240", "QRLabel11 21 255",
            "QRLabel12 21 270",
            "Samstag 35 330", "Mittwoch 35 330", "Spiel77Ja 496 330", "GlueckNein 453 330",
        ])

    def test_stored_offsets_win_and_free_geometry(self):
        # The preset rule runs on the stored preset, then the stored offsets replace its own.
        out = self.slip("--days", "none", settings=("--defaults", "--set", "TippTop=0", "--set", "TippLeft=0"))
        self.assertEqual(out[0], "QRLabel1 0 0")
        # Hamburg sets the positioning window to blocks even when it is stored on lines.
        out = self.slip("--days", "none", settings=("--defaults", "--set", "NeuerSchein=12", "--set", "RadioF8=1"))
        self.assertEqual(out[1], "QRLabel2 128 39")
        # The free preset reads the positioning window: lines of 49 with W 10 and H 20.
        out = self.slip("--days", "wed", settings=("--defaults", "--set", "NeuerSchein=13", "--set", "RadioF8=1",
                                                   "--set", "Edit2F8=10", "--set", "Edit1F8=20"))
        self.assertEqual(out[:3], ["QRLabel1 47 39", "QRLabel2 107 39", "QRLabel3 267 39"])
        self.assertEqual(out[6], "QRLabel13 87 59")
        self.assertIn("Mittwoch 592 255", out)

    def test_days(self):
        cases = {
            "sat": ["Samstag 500 268"],
            "wed": ["Mittwoch 582 268"],
            "both": ["Samstag 500 268", "Mittwoch 582 268"],  # Sachsen has no shared place
            "none": [],
        }
        for days, crosses in cases.items():
            with self.subTest(days=days):
                self.assertEqual(self.slip("--days", days), SACHSEN_NUMBERS + crosses + SACHSEN_GAMES_OFF)
        # Without --days: Saturday on Friday and Saturday, else Wednesday; only Saturday when the
        # Saturday-only switch is on.
        expected = "Samstag 500 268" if datetime.date.today().weekday() in (4, 5) else "Mittwoch 582 268"
        self.assertEqual(self.slip()[12], expected)
        self.assertEqual(self.slip(settings=("--defaults", "--set", "Chekcbox32=1"))[12], "Samstag 500 268")

    def test_json(self):
        doc = json.loads(self.run_cli("--defaults", "--json", "slip", "--sheet", self.sheet, "--days", "sat").stdout)
        self.assertEqual(doc[0], {"name": "QRLabel1", "left": 47, "top": 39})
        self.assertEqual([f"{c['name']} {c['left']} {c['top']}" for c in doc],
                         SACHSEN_NUMBERS + ["Samstag 500 268"] + SACHSEN_GAMES_OFF)

    def test_pdf_has_the_crosses_where_the_lines_say(self):
        store = self.write("store.conf", "[General]\nDruckFontName=DejaVu Sans\nDruckFontSize=12\n")
        for paper, size in [(0, (595.28, 841.89)), (3, (510.24, 300.47))]:
            with self.subTest(paper=paper):
                pdf = os.path.join(self.home, f"slip{paper}.pdf")
                lines = self.slip("--days", "both", "--pdf", pdf,
                                  settings=("--settings", store, "--set", f"DruckPapier={paper}"))
                self.assertEqual(lines, SACHSEN_NUMBERS + ["Samstag 500 268", "Mittwoch 582 268"] + SACHSEN_GAMES_OFF)
                page, crosses = self.read_pdf(pdf)
                self.assertAlmostEqual(page[0], size[0], delta=0.5)
                self.assertAlmostEqual(page[1], size[1], delta=0.5)
                expected = sorted(tuple(map(int, line.split()[1:])) for line in lines)
                self.assertEqual(len(crosses), len(expected))
                for (x, y), (left, top) in zip(sorted(crosses), expected):
                    self.assertAlmostEqual(x, left, delta=0.01)
                    self.assertAlmostEqual(y, top, delta=0.01)

    def read_pdf(self, path):
        html = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True, check=True).stdout
        page = re.search(r'<page width="([\d.]+)" height="([\d.]+)"', html)
        crosses = [(float(x) * 4 / 3, float(y) * 4 / 3)
                   for x, y in re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>x</word>', html)]
        return (float(page.group(1)), float(page.group(2))), crosses

    def test_errors(self):
        for args in (["--days", "fri"], ["--days"], ["--pdf"], ["--bogus"], ["extra"]):
            with self.subTest(args=args):
                self.run_cli("--defaults", "slip", *args, status=2)
        self.run_cli("--defaults", "slip", "--sheet", os.path.join(self.home, "missing.kzt"), status=1)
        result = self.run_cli("--defaults", "--set", "NeuerSchein=13", "--set", "Edit1F8=hoch", "slip",
                              "--sheet", self.sheet, status=1)
        self.assertIn("hoch", result.stderr)
        self.assertEqual(result.stdout, "")
        result = self.run_cli("--defaults", "slip", "--sheet", self.sheet, "--pdf",
                              os.path.join(self.home, "no", "such", "folder.pdf"), status=1)
        self.assertEqual(result.stdout, "")


if __name__ == "__main__":
    unittest.main()
