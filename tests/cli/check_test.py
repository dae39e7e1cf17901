"""primitiva-cli check: the sheet check against the draw at the end date."""

import json
import os
import unittest

from clitest import HomeTestCase



class Check(HomeTestCase):
    prefix = "primitiva-check-"

    def setUp(self):
        super().setUp()
        self.write("draws.csv", "2026-08-18,1,2,3,4,5,6,7,1\n2026-08-20,5,12,19,33,41,47,22,6\n")
        self.cli("import", os.path.join(self.home, "draws.csv"))


    def cli(self, *args, status=0):
        return self.run_cli(*args, status=status).stdout

    def test_rows_labels_and_counters(self):
        sheet = self.write("a.kzt", "48,33,22,12,5,1\r\n40,3,17,9,22,1\r\n1,2,,4,5,6\r\n")
        out = self.cli("--set", "Losnummer=1234566", "check", "--sheet", sheet).splitlines()
        self.assertEqual(out[0], "1: 1 5 12 22 33 48 | 121 | 3 + Z + S | 0 1 1 2 1 0")
        self.assertEqual(out[1], "2: 1 3 9 17 22 40 | 92 | 0 + Z + S | 0 0 0 0 2 0")
        self.assertEqual(out[2:12], [f"{k}: -" for k in range(3, 13)])
        self.assertEqual(out[12], "statistik 0/1 0/0 0/0 0/1 0/0 0/0 0/0")
        self.assertEqual(out[13], "max 3")
        self.assertEqual(len(out), 14)

    def test_end_date_slip_number_and_json(self):
        sheet = self.write("a.kzt", "1,2,3,4,5,6\r\n")
        doc = json.loads(self.cli("--json", "--set", "DateTimePicker1=2026-08-17", "--set", "Losnummer=123456",
                                  "check", "--sheet", sheet))
        self.assertEqual(doc["draw"]["date"], "2026-08-18")
        self.assertEqual(doc["rows"][0], {"row": 1, "numbers": [1, 2, 3, 4, 5, 6], "sum": 21, "label": "6",
                                          "marks": [1, 1, 1, 1, 1, 1]})
        self.assertEqual(doc["rows"][1], {"row": 2, "skipped": True})
        self.assertEqual(doc["statistik"][6], [1, 0])
        self.assertEqual(doc["max"], 6)

    def test_errors(self):
        self.cli("check", "--sheet", os.path.join(self.home, "missing.kzt"), status=1)
        self.cli("check", "--bogus", status=2)
        os.remove(os.path.join(self.home, "primitiva.dat"))
        self.cli("check", status=1)


if __name__ == "__main__":
    unittest.main()
