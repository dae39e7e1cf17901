"""primitiva-cli search and analyse on the published history."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

CLI = os.environ["PRIMITIVA_CLI"]
HISTORY = os.environ["PRIMITIVA_HISTORY_CSV"]


class History(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="primitiva-analyse-")
        subprocess.run([CLI, "--home", cls.home, "import", HISTORY], check=True, capture_output=True, timeout=60)
        cls.sheet = os.path.join(cls.home, "a.kzt")
        with open(cls.sheet, "w", newline="") as f:
            f.write("1,9,20,22,37,45\r\n3,11,13,15,34,35\r\n")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.home, ignore_errors=True)

    def cli(self, *args, status=0):
        result = subprocess.run([CLI, "--home", self.home, "--defaults", *args], capture_output=True, text=True,
                                timeout=300)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stdout

    def test_search(self):
        out = self.cli("--set", "DateTimePicker2=1985-01-01", "search", "--min", "5", "--sheet", self.sheet)
        self.assertEqual(out.splitlines(), ["1985-10-17 row 2 hits 6", "2026-08-20 row 1 hits 6"])
        # The search takes Thursday and Saturday draws only: the Monday 2026-08-17 is never examined.
        doc = json.loads(self.cli("--json", "--set", "DateTimePicker2=2026-08-10", "search", "--min", "0",
                                  "--sheet", self.sheet))
        self.assertEqual(sorted({q["date"] for q in doc}), ["2026-08-13", "2026-08-15", "2026-08-20"])
        self.assertEqual(doc[0], {"date": "2026-08-13", "row": 1, "hits": 0})
        self.cli("search", "--sheet", self.sheet, status=2)
        self.cli("search", "--min", "x", status=2)

    def test_parameter_analysis_repeats_for_a_lucky_number(self):
        args = ("--set", "DateTimePicker1=2026-06-01", "analyse", "params", "--seed", "42")
        text = self.cli(*args)
        self.assertEqual(text, self.cli(*args))
        lines = text.splitlines()
        self.assertEqual(lines[0], "Analyse der Parameter (Richtige => Wochenende => Wochentag)")
        self.assertEqual(len([l for l in lines[1:] if "=>" in l]), 13)  # 0x .. 6x and 0x + ZZ .. 5x + ZZ
        doc = json.loads(self.cli("--json", *args))
        self.assertEqual(lines[-1], f"{doc['steps']} Ziehungen")
        # Every rating is eight rows (the default tip count).
        self.assertEqual(sum(a + b for a, b in doc["weekend"] + doc["weekday"]), 8 * doc["steps"])

    def test_repeat_analysis(self):
        doc = json.loads(self.cli("--json", "--set", "DateTimePicker1=2026-06-01", "analyse", "repeats",
                                  "--threshold", "7"))
        self.assertEqual(set(doc), {"earlier", "next", "second", "third"})
        self.assertEqual(sum(doc["next"]), sum(doc["second"]) + 1)
        lines = self.cli("--set", "DateTimePicker1=2026-06-01", "analyse", "repeats").splitlines()
        self.assertEqual(lines[0], "Vergleich mit früheren Ziehungen (Richtige => Anzahl)")
        self.assertTrue(lines[1].startswith("0x    =>"))
        self.cli("analyse", status=2)
        self.cli("analyse", "repeats", "--threshold", "x", status=2)


if __name__ == "__main__":
    unittest.main()
