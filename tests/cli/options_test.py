"""primitiva-cli's command line: --name=VALUE, missing values, COMMAND --help, --version."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

CLI = os.environ["PRIMITIVA_CLI"]
HISTORY = os.environ["PRIMITIVA_HISTORY_CSV"]
SOURCE_DIR = os.path.dirname(os.environ["PRIMITIVA_SOURCE_DATA"])

SHEET = "1,7,23,44,48,49\r\n,,,,,\r\n5,12,13,14,30,36\r\n"

# Every command with the options it takes.
COMMAND_OPTIONS = {
    "draws": [],
    "show": ["--steps"],
    "import": [],
    "stats": ["--sheet"],
    "fairness": [],
    "check": ["--sheet"],
    "tips": ["--seed", "--sheet", "--lock", "--weights", "--out"],
    "search": ["--min", "--sheet"],
    "analyse": ["--seed", "--threshold"],
    "update": ["--rebuild", "--prizes"],
    "prizes": [],
    "balance": ["--sheet", "--from", "--to", "--price"],
    "odds": ["--sheet"],
    "slip": ["--sheet", "--days", "--pdf", "--picture"],
    "wheel": ["--guarantee", "--rows", "--moves", "--seconds", "--seed", "--out"],
}
SWITCHES = {"--picture", "--defaults", "--json"}


def joined(args):
    """The same call with every option's value after "=" instead of in the next argument."""
    result = []
    i = 0
    while i < len(args):
        if args[i].startswith("--") and args[i] not in SWITCHES and i + 1 < len(args):
            result.append(f"{args[i]}={args[i + 1]}")
            i += 2
        else:
            result.append(args[i])
            i += 1
    return result


class CommandLine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="primitiva-options-")
        subprocess.run([CLI, "--home", cls.home, "import", HISTORY], check=True, capture_output=True, timeout=60)
        cls.sheet = os.path.join(cls.home, "a.kzt")
        with open(cls.sheet, "w", newline="") as f:
            f.write(SHEET)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.home, ignore_errors=True)

    def run_tool(self, *args, status=0):
        result = subprocess.run([CLI, *args], capture_output=True, text=True, timeout=120)
        if status is not None:
            self.assertEqual(result.returncode, status, result.stderr)
        return result

    def cli(self, *args, status=0):
        return self.run_tool("--home", self.home, "--defaults", "--set", "DateTimePicker1=2020-06-01", *args,
                             status=status)

    def test_a_value_after_an_equals_sign_is_the_same_as_the_next_argument(self):
        out = os.path.join(self.home, "out.kzt")
        cases = [
            ("show", "--steps", "ppn"),
            ("tips", "--seed", "4711", "--sheet", self.sheet, "--lock", "1", "--out", out),
            ("--set", "DateTimePicker2=2019-01-01", "search", "--min", "3", "--sheet", self.sheet),
            ("stats", "tips", "--sheet", self.sheet),
            ("balance", "--sheet", self.sheet, "--from", "2019-01-01", "--to", "2019-12-31", "--price", "1,50"),
            ("slip", "--sheet", self.sheet, "--days", "both", "--picture"),
            ("wheel", "1,2,3,4,5,6,7,8", "--guarantee", "3/4", "--rows", "6", "--moves", "20000", "--seed", "5",
             "--seconds", "60"),
            ("--json", "--set", "UpDown8=3", "tips", "--seed", "-12"),
        ]
        for args in cases:
            with self.subTest(args=args):
                spaced = self.cli(*args, status=None if args[0] == "wheel" else 0)
                self.assertTrue(spaced.stdout)
                together = self.cli(*joined(args), status=spaced.returncode)
                self.assertEqual(together.stdout, spaced.stdout)
        # The global options too.
        self.assertEqual(self.run_tool(f"--home={self.home}", "--defaults", "--set=DateTimePicker1=2020-06-01",
                                       "show").stdout,
                         self.cli("show").stdout)

    def test_a_missing_value_is_named_as_missing(self):
        cases = [
            (("tips", "--seed"), "tips", "--seed"),
            (("tips", "--lock", "2", "--out"), "tips", "--out"),
            (("check", "--sheet"), "check", "--sheet"),
            (("show", "--steps"), "show", "--steps"),
            (("search", "--sheet", "x.kzt", "--min"), "search", "--min"),
            (("analyse", "params", "--seed"), "analyse", "--seed"),
            (("update", "--rebuild"), "update", "--rebuild"),
            (("balance", "--price"), "balance", "--price"),
            (("slip", "--days"), "slip", "--days"),
            (("wheel", "1,2,3,4,5,6,7", "--guarantee"), "wheel", "--guarantee"),
            (("--set",), None, "--set"),
        ]
        for args, command, option in cases:
            with self.subTest(args=args):
                result = self.cli(*args, status=2)
                self.assertEqual(result.stdout, "")
                self.assertTrue(result.stderr.startswith("primitiva-cli: "), result.stderr)
                self.assertIn(option, result.stderr)
                self.assertIn("missing", result.stderr.lower())
                if command:
                    self.assertIn(f"{command}: ", result.stderr)

    def test_wrong_options_are_usage_errors_that_say_what_is_wrong(self):
        cases = [
            (("tips", "--bogus"), "unknown option --bogus"),
            (("tips", "--seed=4", "extra"), 'unexpected argument "extra"'),
            (("slip", "--picture=yes"), "--picture"),
            (("analyse", "repeats", "--seed", "4"), "--seed"),
            (("draws", "--sheet", "x"), "unknown option --sheet"),
            (("--bogus", "draws"), "unknown option --bogus"),
        ]
        for args, says in cases:
            with self.subTest(args=args):
                result = self.cli(*args, status=2)
                self.assertEqual(result.stdout, "")
                self.assertIn(says, result.stderr)

    def test_every_command_lists_its_options_in_its_help(self):
        usage = self.run_tool("--help").stdout
        listed = re.findall(r"(?m)^  ([a-z]+)", usage.split("Commands:", 1)[1])
        self.assertEqual(sorted(listed), sorted(COMMAND_OPTIONS))
        # The help needs neither a draw file nor readable settings.
        empty = tempfile.mkdtemp(prefix="primitiva-options-empty-")
        self.addCleanup(shutil.rmtree, empty, True)
        for command, options in COMMAND_OPTIONS.items():
            with self.subTest(command=command):
                result = self.run_tool("--home", empty, "--settings", os.path.join(empty, "missing.conf"), command,
                                       "--help")
                self.assertEqual(result.stderr, "")
                self.assertTrue(result.stdout.startswith(f"Usage: primitiva-cli [global options] {command}"),
                                result.stdout)
                section = result.stdout.split("\nOptions:\n", 1)[1].split("\n\n", 1)[0]
                self.assertEqual(re.findall(r"(?m)^  (--[a-z]+)", section), options + ["--help"])
                self.assertEqual(self.run_tool(command, "-h").stdout, result.stdout)

    def test_version(self):
        with open(os.path.join(SOURCE_DIR, "CMakeLists.txt"), encoding="utf-8") as f:
            version = re.search(r"project\(primitiva VERSION ([0-9.]+)", f.read()).group(1)
        for args in (("--version",), ("--defaults", "--version")):
            with self.subTest(args=args):
                result = self.run_tool(*args)
                self.assertEqual((result.stdout, result.stderr), (f"primitiva-cli {version}\n", ""))


if __name__ == "__main__":
    unittest.main()
