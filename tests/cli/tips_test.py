"""primitiva-cli tips: the generator run from the command line."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

CLI = os.environ["PRIMITIVA_CLI"]
HISTORY = os.environ["PRIMITIVA_HISTORY_CSV"]


class Tips(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="primitiva-tips-")
        subprocess.run([CLI, "--home", cls.home, "import", HISTORY], check=True, capture_output=True, timeout=60)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.home, ignore_errors=True)

    def cli(self, *args, status=0):
        result = subprocess.run([CLI, "--home", self.home, "--defaults", "--set", "DateTimePicker1=2026-09-01", *args],
                                capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, status, result.stderr)
        return result

    def write(self, name, text):
        path = os.path.join(self.home, name)
        with open(path, "w", newline="") as f:
            f.write(text)
        return path

    def test_seeded_runs_repeat_and_obey_the_sheet_conditions(self):
        first = self.cli("tips", "--seed", "4711").stdout
        self.assertEqual(first, self.cli("tips", "--seed", "4711").stdout)
        self.assertNotEqual(first, self.cli("tips", "--seed", "4712").stdout)
        lines = first.splitlines()
        self.assertEqual(len(lines), 14)
        self.assertEqual(lines[13], "result done")
        rows = [list(map(int, line.split(","))) for line in lines[:8]]
        self.assertEqual(lines[8:12], [",,,,,"] * 4)  # the default tip count is 8
        for row in rows:
            self.assertEqual(row, sorted(row))
            self.assertEqual(len(set(row)), 6)
            self.assertTrue(50 <= sum(row) <= 250)
        for i, a in enumerate(rows):  # at most two numbers shared by any two rows
            for b in rows[i + 1:]:
                self.assertLessEqual(len(set(a) & set(b)), 2)

    def test_locks_out_file_and_json(self):
        sheet = self.write("mine.kzt", "1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n")
        out = os.path.join(self.home, "out.kzt")
        doc = json.loads(self.cli("--json", "--set", "UpDown8=3", "tips", "--seed", "1", "--sheet", sheet,
                                  "--lock", "2", "--out", out).stdout)
        self.assertEqual(doc["rows"][1], [7, 8, 9, 10, 11, 12])
        self.assertNotEqual(doc["rows"][0], [1, 2, 3, 4, 5, 6])  # unlocked rows are computed anew
        self.assertEqual(doc["rows"][3:], [[]] * 9)
        self.assertFalse(doc["budgetExhausted"])
        with open(out, newline="") as f:
            saved = f.read().split("\r\n")
        self.assertEqual(saved[1], "7,8,9,10,11,12")

    def test_locked_rows_print_as_the_window_shows_them(self):
        # The run ends with the window's sheet check, which sorts every complete row, the
        # locked ones included; text, JSON and the written tip file all show that sheet.
        sheet = self.write("unsorted.kzt", ",,,,,\r\n44,3,17,9,28,36\r\n,,,,,\r\n,,,,,\r\n21,5,47,31,13,2\r\n")
        out = os.path.join(self.home, "sorted.kzt")
        lines = self.cli("tips", "--seed", "7", "--sheet", sheet, "--lock", "2,5", "--out", out).stdout.splitlines()
        self.assertEqual(lines[1], "3,9,17,28,36,44")
        self.assertEqual(lines[4], "2,5,13,21,31,47")
        for line in lines[:8]:
            row = list(map(int, line.split(",")))
            self.assertEqual(row, sorted(row))
        with open(out, newline="") as f:
            self.assertEqual(f.read().split("\r\n")[:12], lines[:12])
        doc = json.loads(self.cli("--json", "tips", "--seed", "7", "--sheet", sheet, "--lock", "2,5").stdout)
        self.assertEqual(doc["rows"][1], [3, 9, 17, 28, 36, 44])
        self.assertEqual(doc["rows"][4], [2, 5, 13, 21, 31, 47])
        self.assertEqual([",".join(map(str, row)) for row in doc["rows"][:8]], lines[:8])

    def test_budget_weights_and_errors(self):
        # No row can have the sum 279 without a run of numbers: the budget runs out.
        result = self.cli("--set", "UpDown1=279", "--set", "UpDown2=279", "--set", "UpDown7=1", "tips", "--seed", "3")
        self.assertEqual(result.stdout.splitlines()[-2:], ["tries 1000", "result budget"])
        self.assertEqual(result.stdout.splitlines()[0], ",,,,,")
        # The list window ends with the weight list: only 40..49 can be drawn (and their
        # sums lie above the default limit of 250).
        weights = self.write("w.kzw", "\r\n" * 39 + "1\r\n" * 10)
        lines = self.cli("--set", "Chekcbox20=1", "--set", "UpDown8=1", "--set", "Chekcbox18=0", "--set", "UpDown2=279",
                         "tips", "--seed", "5", "--weights", weights).stdout.splitlines()
        self.assertTrue(all(int(n) >= 40 for n in lines[0].split(",")), lines[0])
        # Only preferred numbers, and no preference: the pool is empty and the run stops clearly.
        result = self.cli("--set", "Chekcbox15=1", "--set", "Chekcbox10=0", "--set", "Chekcbox14=0", "tips",
                          status=1)
        self.assertIn("weniger als sechs verschiedene Zahlen", result.stderr)
        self.cli("tips", "--lock", "13", status=2)
        self.cli("tips", "--seed", "x", status=2)
        self.cli("tips", "--sheet", self.write("bad.kzt", "1,2,x,4,5,6\r\n"), "--lock", "1", status=1)


if __name__ == "__main__":
    unittest.main()
