"""primitiva-cli stats: every statistic as the diagram shows it."""

import json
import os
import unittest

from clitest import HomeTestCase



class Stats(HomeTestCase):
    prefix = "primitiva-stats-"

    def setUp(self):
        super().setUp()
        # Thursday, Saturday, Monday, Thursday.
        self.write("draws.csv", "2026-08-06,10,11,12,13,14,15,16,3\n2026-08-08,2,3,5,20,30,40,7,3\n"
                                "2026-08-10,1,2,3,4,5,6,49,9\n2026-08-13,21,22,23,24,44,48,1,0\n")
        self.cli("import", os.path.join(self.home, "draws.csv"))


    def cli(self, *args, status=0):
        return self.run_cli("--set", "DateTimePicker2=2026-08-01", "--set", "DateTimePicker1=2026-08-20", *args,
                            status=status).stdout

    def figures(self, out):
        lines = out.splitlines()
        keys = [line for line in lines if line.split()[0].isdigit()]
        return dict(line.split() for line in lines if not line.split()[0].isdigit()), keys

    def test_text_output_of_each_kind(self):
        cases = [
            # kind, number of key lines, figures
            ("frequency", 49, {"min": "0", "max": "2", "draws": "4", "mean": "94"}),
            ("overdue", 49, {"min": "1", "max": "5", "draws": None}),
            ("reintegro", 10, {"min": "0", "max": "2"}),  # the Monday draw is not taken
            ("reintegro-overdue", 10, {"min": "1", "max": "4"}),
            ("pairs", 48, {"draws": "4", "groups": "14"}),  # 5 + 1 + 5 + 3
            ("triples", 47, {"groups": "10"}),
            ("quadruples", 49, {"min": "0", "groups": "7"}),
            ("rowsum", 162, {"min": "0", "max": "1", "mean": "94"}),
            ("primes", 7, {"draws": "4", "percent": "38"}),  # 9 of 24 numbers
            ("odd", 7, {}),
            ("even", 7, {}),
        ]
        for kind, keys, expected in cases:
            with self.subTest(kind=kind):
                figures, key_lines = self.figures(self.cli("stats", kind))
                self.assertEqual(len(key_lines), keys)
                for name, value in expected.items():
                    self.assertEqual(figures.get(name), value, (name, figures))

    def test_weekday_switches_and_undefined_figures(self):
        figures, _ = self.figures(self.cli("--set", "Chekcbox16=0", "--set", "Chekcbox17=0", "stats", "frequency"))
        self.assertEqual(figures, {"min": "0", "max": "0", "draws": "0", "mean": "-"})
        doc = json.loads(self.cli("--json", "--set", "Chekcbox16=0", "--set", "Chekcbox17=0", "stats", "primes"))
        self.assertEqual(doc["kind"], "primes")
        self.assertIsNone(doc["percent"])
        self.assertEqual(doc["values"][0], [0, 0])

    def test_tip_distribution_from_a_sheet(self):
        sheet = self.write("a.kzt", "7,8,9,10,11,12\r\n7,20,21,22,23,24\r\n,,,,,\r\n1,2,3,4,5,6\r\n")
        lines = self.cli("stats", "tips", "--sheet", sheet).splitlines()
        self.assertEqual(lines[6], "7 2")
        self.assertEqual(lines[0], "1 0")  # reading ends at the first empty field
        self.assertEqual(lines[-2:], ["min 0", "max 2"])

    def test_usage_errors(self):
        self.cli("stats", status=2)
        self.cli("stats", "nonsense", status=2)
        self.cli("stats", "frequency", "--sheet", "x", status=2)


if __name__ == "__main__":
    unittest.main()
