"""primitiva-cli odds: a sheet's exact chances per draw and the expected return per euro."""

import json
import math
import os
import unittest

from clitest import HomeTestCase

ALL = math.comb(49, 6)
# One bet's draws per category out of C(49, 6) (the complementario one of the other 43).
SINGLE = {"1": 1, "2": 6, "3": 252, "4": 13545, "5": 246820}


class Odds(HomeTestCase):
    prefix = "primitiva-odds-"

    def setUp(self):
        super().setUp()
        # Four draws; the prize tables below belong to three of them.
        self.write("draws.csv", "2025-01-02,1,2,3,4,5,6,7,1\n2025-06-05,8,9,10,11,12,13,14,2\n"
                                "2025-12-31,15,16,17,18,19,20,21,3\n2026-01-03,22,23,24,25,26,27,28,4\n")
        self.run_cli("import", os.path.join(self.home, "draws.csv"))
        self.one = self.write("one.kzt", "3,11,17,24,38,45\r\n")

    def cli(self, *args, status=0):
        return self.run_cli("--defaults", *args, status=status).stdout

    def lines(self, *args):
        return dict(line.split(" ", 1) for line in self.cli(*args).splitlines())

    def test_one_row_has_the_single_bet_odds(self):
        self.assertEqual(self.cli("odds", "--sheet", self.one).splitlines(), [
            "E -", "1 1/13983816.0", "2 1/2330636.0", "3 1/55491.3", "4 1/1032.4", "5 1/56.7", "R -",
            "any 1/%.1f" % (ALL / (1 + 258 + 13545 + 246820))])

    def test_the_slip_number_decides_e_and_r(self):
        lines = self.lines("--set", "Losnummer=0123456", "odds", "--sheet", self.one)
        self.assertEqual(lines["E"], "1/139838160.0")
        self.assertEqual(lines["R"], "1/10.0")
        win = (1 + 258 + 13545 + 246820) / ALL
        self.assertEqual(lines["any"], "1/%.1f" % (1 / (1 - 0.9 * (1 - win))))

    def test_repeated_and_unplayed_rows(self):
        twelve = self.write("twelve.kzt", "3,11,17,24,38,45\r\n" * 10 + "3,3,17,24,38,45\r\n,,,,,\r\n")
        self.assertEqual(self.cli("odds", "--sheet", twelve), self.cli("odds", "--sheet", self.one))
        empty = self.write("empty.kzt", ",,,,,\r\n1,2,3,4,5,50\r\n")
        self.assertEqual(set(self.lines("odds", "--sheet", empty).values()), {"-"})
        # Two rows with five numbers in common: 6 hits in two draws out of C(49, 6).
        two = self.write("two.kzt", "1,2,3,4,5,6\r\n1,2,3,4,5,7\r\n")
        self.assertEqual(self.lines("odds", "--sheet", two)["1"], "1/%.1f" % (ALL / 2))

    def test_expected_return_from_the_prize_tables_of_the_last_365_days(self):
        self.write("primitiva-prizes.csv",
                   "date,category,winners,amount\n"
                   "2024-12-28,5,900,90000\n"  # not a stored draw, and too early
                   "2025-01-02,1,0,0\n2025-01-02,4,50,4000\n2025-01-02,5,1000,800\n2025-01-02,R,9000,100\n"
                   "2025-06-05,2,1,9000000\n2025-06-05,4,40,6000\n2025-06-05,5,1200,1000\n2025-06-05,R,9000,100\n"
                   "2025-12-31,3,0,0\n2025-12-31,5,900,900\n2025-12-31,R,9000,100\n")
        means = {"E": 0, "1": 0, "2": 9000000, "3": 0, "4": 5000, "5": 900, "R": 100}

        def expected(digit, price_cents):
            cents = sum(SINGLE[c] / ALL * means[c] for c in SINGLE)
            if digit:
                cents += 0.1 * means["R"] + 0.1 / ALL * means["E"]
            return "%.4f" % (cents / price_cents)

        lines = self.lines("odds", "--sheet", self.one)
        self.assertEqual(lines["return"], expected(False, 100))
        self.assertEqual(lines["period"], "2025-01-02..2025-12-31")  # the latest draw has no table
        self.assertEqual(lines["none"], "E 1 3")
        digit = self.lines("--set", "Losnummer=1234567", "--set", "Einsatz=2,00", "odds", "--sheet", self.one)
        self.assertEqual(digit["return"], expected(True, 200))
        # Every sheet of valid rows has the same return.
        many = self.write("many.kzt", "1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n13,14,15,16,17,18\r\n")
        self.assertEqual(self.lines("odds", "--sheet", many)["return"], lines["return"])

        doc = json.loads(self.cli("--json", "odds", "--sheet", self.one))
        self.assertEqual(doc["none"], ["E", "1", "3"])
        self.assertEqual(doc["period"], "2025-01-02..2025-12-31")
        self.assertAlmostEqual(doc["return"], float(expected(False, 100)), places=4)
        self.assertIsNone(doc["categories"]["E"])
        self.assertEqual(doc["categories"]["1"], ALL)
        self.assertAlmostEqual(doc["categories"]["3"], ALL / 252)

        self.cli("--set", "Einsatz=abc", "odds", "--sheet", self.one, status=1)

    def test_without_prize_tables_there_is_no_return(self):
        doc = json.loads(self.cli("--json", "odds", "--sheet", self.one))
        self.assertEqual((doc["return"], doc["period"], doc["none"]), (None, None, None))
        self.assertNotIn("return", self.lines("odds", "--sheet", self.one))

    def test_usage_errors(self):
        self.cli("odds", "--sheet", status=2)
        self.cli("odds", "extra", status=2)


if __name__ == "__main__":
    unittest.main()
