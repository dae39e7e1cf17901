"""primitiva-cli draws, show and import, run as a process against temporary data folders."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

CLI = os.environ["PRIMITIVA_CLI"]
HISTORY = os.environ["PRIMITIVA_HISTORY_CSV"]


def run(home, *args):
    env = dict(os.environ, PRIMITIVA_HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
    return subprocess.run([CLI, "--home", home, *args], capture_output=True, text=True, env=env, timeout=120)


class Fixture(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="primitiva-cli-")

    def tearDown(self):
        shutil.rmtree(self.home, ignore_errors=True)

    def write(self, name, text):
        path = os.path.join(self.home, name)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        return path

    def draw_file(self):
        with open(os.path.join(self.home, "primitiva.dat"), "rb") as f:
            return f.read()

    def run_cli(self, *args, status=0):
        result = run(self.home, *args)
        self.assertEqual(result.returncode, status, result.stderr)
        return result

    def ok(self, *args):
        result = run(self.home, *args)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout


class RealHistory(Fixture):
    """The published history imported once; every read command works on it."""

    @classmethod
    def setUpClass(cls):
        cls.shared = tempfile.mkdtemp(prefix="primitiva-history-")
        result = run(cls.shared, "import", HISTORY)
        assert result.returncode == 0, result.stderr
        cls.import_output = result.stdout

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.shared, ignore_errors=True)

    def cli(self, *args):
        result = run(self.shared, *args)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def test_import_and_draws(self):
        self.assertEqual(self.import_output, "added 4176, kept 0\n")
        lines = self.cli("draws").splitlines()
        self.assertEqual(len(lines), 4176)
        self.assertEqual(lines[0], "1985-10-17 3 11 13 15 34 35 27 0")
        self.assertEqual(lines[-1], "2026-08-20 1 9 20 22 37 45 2 9")
        self.assertEqual(lines, sorted(lines))
        # A second import keeps every draw as it is.
        self.assertEqual(self.cli("import", HISTORY), "added 0, kept 4176\n")
        records = json.loads(self.cli("--json", "draws"))
        self.assertEqual(records[-1], {"date": "2026-08-20", "numbers": [1, 9, 20, 22, 37, 45],
                                       "complementario": 2, "reintegro": 9})

    def test_show_and_steps(self):
        cases = [
            # (settings, steps, expected line)
            ([], "", "4175 2026-08-20 1 9 20 22 37 45 2 9"),
            ([], "n", "4175 2026-08-20 1 9 20 22 37 45 2 9"),
            ([], "pp", "4173 2026-08-15 8 13 17 23 33 47 11 9"),
            (["--set", "Chekcbox17=0"], "n", "4174 2026-08-17 2 4 19 28 46 48 18 0"),  # latest Thursday excluded
            (["--set", "Chekcbox17=0"], "ppppp", "4168 2026-08-03 6 16 28 33 38 45 8 2"),
            (["--set", "Chekcbox16=0", "--set", "Chekcbox17=0"], "ppp", "4168 2026-08-03 6 16 28 33 38 45 8 2"),
            (["--set", "DateTimePicker1=2026-08-14"], "", "4173 2026-08-15 8 13 17 23 33 47 11 9"),
            (["--set", "DateTimePicker1=1985-01-01"], "p", "1 1985-10-24 5 16 18 29 43 44 2 0"),
        ]
        for settings, steps, expected in cases:
            with self.subTest(settings=settings, steps=steps):
                self.assertEqual(self.cli(*settings, "show", "--steps", steps).strip(), expected)

    def test_show_json(self):
        shown = json.loads(self.cli("--json", "--set", "DateTimePicker1=1980-05-05", "show"))
        self.assertEqual(shown["position"], 0)
        self.assertEqual(shown["date"], "1985-10-17")
        self.assertEqual(shown["numbers"], [3, 11, 13, 15, 34, 35])
        # The first record shown by date has three blanks after its date.
        self.assertTrue(shown["text"].endswith(" 17.10.85     3  11  13  15  34  35 C:27 R:0"), shown["text"])
        # Exactly these keys; their order is free.
        self.assertEqual(set(shown), {"position", "date", "numbers", "complementario", "reintegro", "text"})

    def test_json_documents_are_one_line_and_their_numbers_integers(self):
        def numbers(value):
            if isinstance(value, dict):
                value = list(value.values())
            if isinstance(value, list):
                return [n for item in value for n in numbers(item)]
            return [value] if isinstance(value, (int, float)) and not isinstance(value, bool) else []

        cases = [("draws",), ("show",), ("import", HISTORY), ("stats", "rowsum"), ("stats", "primes"), ("check",),
                 ("tips", "--seed", "1"), ("slip", "--days", "sat")]
        for args in cases:
            with self.subTest(args=args):
                out = self.cli("--defaults", "--json", *args)
                self.assertTrue(out.endswith("\n") and out.count("\n") == 1, out[:200])
                found = numbers(json.loads(out))
                self.assertTrue(found)
                # Every count, position and coordinate prints as an integer ("3", never "3.0").
                self.assertEqual([n for n in found if not isinstance(n, int)], [])


class SmallFiles(Fixture):
    def test_import_merges_in_date_order_and_accepts_both_forms(self):
        self.ok("import", self.write("a.csv", "2026-08-13,21,27,33,41,48,49,11,2\n2026-08-20,1,9,20,22,37,45,2,9\n"))
        out = self.ok("--json", "import", self.write("b.csv", "fecha;n1;n2;n3;n4;n5;n6;c;r\r\n"
                                                            "15/8/2026;8;13;17;23;33;47;11;\r\n"
                                                            "2026-08-13;1;2;3;4;5;6;7;8\r\n"))
        self.assertEqual(json.loads(out), {"added": 1, "kept": 1})
        self.assertEqual(self.ok("draws").splitlines(), [
            "2026-08-13 21 27 33 41 48 49 11 2",
            "2026-08-15 8 13 17 23 33 47 11 0",
            "2026-08-20 1 9 20 22 37 45 2 9",
        ])

    def test_malformed_import_writes_nothing(self):
        self.ok("import", self.write("a.csv", "2026-08-13,21,27,33,41,48,49,11,2\n"))
        before = self.draw_file()
        result = run(self.home, "import", self.write("bad.csv", "2026-08-15,1,2,3,4,5,6,7,8\n2026-08-17,1,2,3,4,5,60,7,8\n"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("Zeile 2", result.stderr)
        self.assertEqual(result.stdout, "")
        self.assertEqual(self.draw_file(), before)

    def test_home_that_does_not_exist_yet(self):
        home = os.path.join(self.home, "new", "folder")
        env = dict(os.environ, PRIMITIVA_HOME=home)
        csv = self.write("a.csv", "2026-08-13,21,27,33,41,48,49,11,2\n")
        result = subprocess.run([CLI, "import", csv], capture_output=True, text=True, env=env, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(os.path.isfile(os.path.join(home, "primitiva.dat")))

    def test_damaged_draw_file(self):
        # A trailing partial record is never read; records with values outside their ranges or
        # no date are skipped and named once on stderr, with their file positions, which
        # `show` keeps for the others.
        damaged = bytes.fromhex("00000000409ADE40") + bytes([3, 11, 13, 15, 34, 99, 200, 77]) + b"\xff" * 16
        nan = bytes.fromhex("000000000000f87f") + bytes(24)
        good = bytes.fromhex("00000000409ADE40") + bytes([3, 11, 13, 15, 34, 35, 27, 0]) + bytes(16)
        with open(os.path.join(self.home, "primitiva.dat"), "wb") as f:
            f.write(damaged + nan + good + b"\x01\x02\x03")
        for command, out in ((["draws"], "1985-10-17 3 11 13 15 34 35 27 0\n"),
                             (["show"], "2 1985-10-17 3 11 13 15 34 35 27 0\n")):
            with self.subTest(command):
                result = self.run_cli(*command)
                self.assertEqual(result.stdout, out)
                self.assertEqual(result.stderr.count("beschädigte Datensätze"), 1)
                self.assertIn("2 beschädigte Datensätze in primitiva.dat werden übersprungen, Positionen: 0, 1",
                              result.stderr)
        self.assertEqual(json.loads(self.ok("--json", "show"))["position"], 2)

    def test_failed_writes_to_standard_output_fail(self):
        self.write("a.csv", "2026-08-13,21,27,33,41,48,49,11,2\n")
        self.ok("import", os.path.join(self.home, "a.csv"))
        with open("/dev/full", "w") as full:
            result = subprocess.run([CLI, "--home", self.home, "draws"], stdout=full, stderr=subprocess.PIPE,
                                    text=True, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertIn("standard output", result.stderr)

    def test_what_cannot_be_a_results_or_draw_file_is_refused(self):
        big = os.path.join(self.home, "big.csv")
        with open(big, "wb") as f:
            f.write(b"\n" * (16 * 1024 * 1024 + 1))
        cases = [
            (["import", big], "zu groß"),
            (["import", "/dev/zero"], "keine gewöhnliche Datei"),
            (["import", self.home], "Is a directory"),
        ]
        for args, says in cases:
            with self.subTest(args[1]):
                result = self.run_cli(*args, status=1)
                self.assertIn(says, result.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.home, "primitiva.dat")))
        with open(os.path.join(self.home, "primitiva.dat"), "wb") as f:
            f.truncate(64 * 1024 * 1024 + 1)
        self.assertIn("zu groß für eine Ziehungsdatei", self.run_cli("draws", status=1).stderr)

    def test_errors_and_exit_status(self):
        cases = [
            (["show"], 1, "Lesen Sie zuerst die Daten der Ziehungen ein"),
            (["draws"], 1, "Lesen Sie zuerst die Daten der Ziehungen ein"),
            (["import", os.path.join(self.home, "missing.csv")], 1, "No such file or directory"),
            (["show", "--steps", "px"], 2, "--steps"),
            (["--set", "UpDown1=x", "show"], 2, "UpDown1"),
            (["--set", "Nonsense=1", "show"], 2, "Nonsense"),
            (["--bogus", "show"], 2, "--bogus"),
            (["frobnicate"], 2, "frobnicate"),
            ([], 2, "no command"),
        ]
        for args, status, says in cases:
            with self.subTest(args=args):
                result = run(self.home, *args)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn(says, result.stderr)
        # Read commands never create the draw file.
        self.assertFalse(os.path.exists(os.path.join(self.home, "primitiva.dat")))
        # A results file without a draw is refused and creates no (empty) draw file.
        for text in ("", "\n\n\n", "fecha,n1,n2,n3,n4,n5,n6,c,r\n"):
            result = run(self.home, "import", self.write("empty.csv", text))
            self.assertEqual(result.returncode, 1, result.stdout)
            self.assertIn("Die Ergebnisdatei enthält keine Ziehung", result.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.home, "primitiva.dat")))
        open(os.path.join(self.home, "primitiva.dat"), "wb").close()
        self.assertEqual(self.ok("show"), "none\n")
        self.assertEqual(self.ok("--json", "show"), "null\n")


if __name__ == "__main__":
    unittest.main()
