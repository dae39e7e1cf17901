"""primitiva-cli wheel: systems with a proven guarantee."""

import itertools
import json
import os
import time
import unittest

from clitest import HomeTestCase


def share(covered, cases):
    """A percentage with one decimal, rounded down."""
    tenths = covered * 1000 // cases
    return f"{tenths // 10}.{tenths % 10}"


def coverage(numbers, rows, m, t):
    """(covered, cases): the m-subsets of the numbers that meet some row in at least t."""
    sets = [set(row) for row in rows]
    cases = covered = 0
    for drawn in itertools.combinations(numbers, m):
        cases += 1
        covered += any(len(row.intersection(drawn)) >= t for row in sets)
    return covered, cases


def parse(stdout):
    """The rows, the guarantee line, the bound line and the cover lines of the text output."""
    lines = stdout.splitlines()
    rows = []
    while lines and ":" in lines[0]:
        label, numbers = lines.pop(0).split(":")
        rows.append((int(label), [int(n) for n in numbers.split()]))
    return rows, lines


class Wheel(HomeTestCase):
    prefix = "primitiva-wheel-"

    def wheel(self, *args, status=0):
        return self.run_cli("--defaults", "wheel", *args, status=status)

    def test_text_output_is_proven_and_matches_an_independent_count(self):
        numbers = [3, 8, 12, 17, 21, 33, 40, 44, 49]
        result = self.wheel(",".join(map(str, numbers)), "--guarantee", "3/3", "--moves", "300000", "--seed", "5")
        rows, rest = parse(result.stdout)
        # Nine numbers, "3 if 3": seven rows is the smallest size (exhaustive search).
        self.assertEqual([label for label, _ in rows], list(range(1, 8)))
        for _, row in rows:
            self.assertEqual(row, sorted(row))
            self.assertEqual(len(set(row)), 6)
            self.assertTrue(set(row) <= set(numbers))
        self.assertEqual(rest[0], "guarantee 3/3 proven 84")
        self.assertEqual(rest[1], "bound 6")
        expected = []
        for m in range(2, 7):
            for t in range(2, m + 1):
                covered, cases = coverage(numbers, [row for _, row in rows], m, t)
                expected.append(f"cover {m} {t} {share(covered, cases)}")
        self.assertEqual(rest[2:], expected)
        self.assertEqual(result.stderr, "")

    def test_too_few_rows_is_not_reached_with_exit_1(self):
        numbers = list(range(1, 10))
        result = self.wheel(",".join(map(str, numbers)), "--guarantee", "3/3", "--rows", "5", "--moves", "20000",
                            status=1)
        rows, rest = parse(result.stdout)
        self.assertEqual(len(rows), 5)
        covered, cases = coverage(numbers, [row for _, row in rows], 3, 3)
        self.assertLess(covered, cases)
        self.assertEqual(rest[0], f"guarantee 3/3 not-reached {share(covered, cases)}")
        self.assertEqual(rest[1], "bound 6")
        self.assertEqual(len(rest), 2 + 15)
        # The message of the window, in the stored language (German with --defaults).
        self.assertEqual(result.stderr.strip(), f"nicht erreicht: deckt {share(covered, cases)} % der Fälle ab")

    def test_same_seed_and_budget_repeat(self):
        args = ("1,4,9,16,25,36,49,2,3,5,7,11", "--guarantee", "3/4", "--moves", "30000")
        first = self.wheel(*args, "--seed", "11").stdout
        self.assertEqual(first, self.wheel(*args, "--seed", "11").stdout)

    def test_out_writes_the_rows_as_a_tip_file(self):
        out = os.path.join(self.home, "system.kzt")
        result = self.wheel("5,10,15,20,25,30,35,40", "--guarantee", "3/3", "--out", out)
        rows, _ = parse(result.stdout)
        self.assertEqual(len(rows), 4)
        with open(out, "rb") as f:
            lines = f.read().decode("ascii").split("\r\n")
        self.assertEqual(lines[-1], "")
        self.assertEqual(lines[:-1], [",".join(map(str, row)) for _, row in rows] + [",,,,,"] * 8)

    def test_out_with_more_than_twelve_rows_is_refused_before_any_search(self):
        out = os.path.join(self.home, "big.kzt")
        started = time.monotonic()
        result = self.wheel(",".join(map(str, range(1, 31))), "--guarantee", "3/6", "--rows", "13",
                            "--moves", "1000000000", "--seconds", "600", "--out", out, status=2)
        self.assertLess(time.monotonic() - started, 20)
        self.assertIn("--out", result.stderr)
        self.assertFalse(os.path.exists(out))
        self.assertEqual(result.stdout, "")

    def test_json(self):
        doc = json.loads(self.run_cli("--defaults", "--json", "wheel", "11,12,13,14,15,16,17,18",
                                      "--guarantee", "4/4", "--moves", "100000").stdout)
        self.assertEqual(len(doc["rows"]), 7)  # the left-out pairs form a graph of 7 edges (Turán)
        self.assertEqual(doc["guarantee"], {"t": 4, "m": 4, "proven": True, "cases": 70, "share": 100})
        self.assertEqual(doc["bound"], 7)
        self.assertEqual([cell[:2] for cell in doc["cover"]],
                         [[m, t] for m in range(2, 7) for t in range(2, m + 1)])
        for m, t, value in doc["cover"]:
            covered, cases = coverage(range(11, 19), doc["rows"], m, t)
            self.assertEqual(f"{value:.1f}", share(covered, cases), (m, t))

    def test_usage_errors(self):
        cases = {
            "no guarantee": ("1,2,3,4,5,6,7",),
            "no numbers": ("--guarantee", "3/3"),
            "six numbers": ("1,2,3,4,5,6", "--guarantee", "3/3"),
            "31 numbers": (",".join(map(str, range(1, 32))), "--guarantee", "3/3"),
            "a number twice": ("1,2,3,4,5,6,6", "--guarantee", "3/3"),
            "number 50": ("1,2,3,4,5,6,50", "--guarantee", "3/3"),
            "not a number": ("1,2,3,4,5,6,x", "--guarantee", "3/3"),
            "t above m": ("1,2,3,4,5,6,7", "--guarantee", "4/3"),
            "t = 1": ("1,2,3,4,5,6,7", "--guarantee", "1/3"),
            "m = 7": ("1,2,3,4,5,6,7", "--guarantee", "3/7"),
            "guarantee without slash": ("1,2,3,4,5,6,7", "--guarantee", "3"),
            "no rows": ("1,2,3,4,5,6,7", "--guarantee", "3/3", "--rows", "0"),
            "501 rows": ("1,2,3,4,5,6,7", "--guarantee", "3/3", "--rows", "501"),
            "no moves": ("1,2,3,4,5,6,7", "--guarantee", "3/3", "--moves", "0"),
            "no time": ("1,2,3,4,5,6,7", "--guarantee", "3/3", "--seconds", "0"),
            "a second list": ("1,2,3,4,5,6,7", "8,9,10,11,12,13,14", "--guarantee", "3/3"),
        }
        for name, args in cases.items():
            with self.subTest(name):
                result = self.wheel(*args, status=2)
                self.assertTrue(result.stderr.startswith("primitiva-cli: "), result.stderr)
                self.assertEqual(result.stdout, "")


if __name__ == "__main__":
    unittest.main()
