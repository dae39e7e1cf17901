"""primitiva-cli fairness: every diagram against a fair draw, checked with exact arithmetic."""

import datetime
import json
import math
import os
import random
import unittest
from fractions import Fraction

from clitest import HomeTestCase


def history(draws, seed, start=datetime.date(2010, 1, 7), favoured=None):
    """Draws of a fair machine on Thursdays and Saturdays from the Thursday `start` on, as CSV
    lines; with `favoured` that number is put among the six of every third draw that lacks it."""
    rng = random.Random(seed)
    day = start
    lines = []
    for i in range(draws):
        seven = rng.sample(range(1, 50), 7)
        if favoured and favoured not in seven and i % 3 == 0:
            seven[0] = favoured
        lines.append(f"{day.isoformat()},{','.join(map(str, seven))},{rng.randrange(10)}\n")
        day += datetime.timedelta(days=2 if day.weekday() == 3 else 5)
    return "".join(lines)


def smallest_reaching(n, p, q):
    """The smallest k with P(X <= k) >= q for X ~ Binomial(n, p), p a Fraction: exact."""
    total = Fraction(0)
    for k in range(n + 1):
        total += math.comb(n, k) * p ** k * (1 - p) ** (n - k)
        if total >= q:
            return k
    return n


def chi2_survival_even(x, df):
    """P(X > x) for chi-square with an even number of degrees of freedom (closed form)."""
    half = x / 2
    return math.exp(-half) * sum(half ** i / math.factorial(i) for i in range(df // 2))


class Fairness(HomeTestCase):
    prefix = "primitiva-fairness-"

    def setUp(self):
        super().setUp()
        self.write("draws.csv", history(120, seed=26))
        self.run_cli("import", os.path.join(self.home, "draws.csv"))

    def cli(self, *args, status=0):
        return self.run_cli("--defaults", "--set", "DateTimePicker2=2009-01-01", "--set",
                            "DateTimePicker1=2026-08-20", *args, status=status).stdout

    def key_lines(self, out):
        return [line.split() for line in out.splitlines() if line.split()[0].isdigit()]

    def figures(self, out):
        return dict(line.split() for line in out.splitlines() if not line.split()[0].isdigit())

    def test_frequency_against_exact_binomial_ranges_and_chi_square(self):
        out = self.cli("fairness", "frequency")
        rows = self.key_lines(out)
        stats = {int(k): int(v) for k, v in self.key_lines(self.cli("stats", "frequency"))}
        self.assertEqual([int(r[0]) for r in rows], list(range(1, 50)))
        low = smallest_reaching(120, Fraction(1, 7), Fraction(1, 40))
        high = smallest_reaching(120, Fraction(1, 7), Fraction(39, 40))
        chi2 = 0.0
        for key, observed, expected, lo, hi in rows:
            self.assertEqual(int(observed), stats[int(key)])  # the very counts of the diagram
            self.assertEqual(expected, "17.14")
            self.assertEqual((int(lo), int(hi)), (low, high))
            chi2 += (int(observed) - 120 / 7) ** 2 / (120 / 7)
        chi2 *= 48 / 42
        figures = self.figures(out)
        self.assertEqual(figures["chi2"], "%.4g" % chi2)
        self.assertEqual(figures["df"], "48")
        self.assertEqual(figures["p"], "%.4g" % chi2_survival_even(chi2, 48))
        self.assertEqual(figures["verdict"], "fair")
        self.assertEqual(list(self.figures(out)), ["chi2", "df", "p", "verdict"])

    def test_a_favoured_number_is_unusual(self):
        self.write("more.csv", history(300, seed=27, start=datetime.date(1995, 1, 5), favoured=13))
        self.run_cli("import", os.path.join(self.home, "more.csv"))
        out = self.cli("--set", "DateTimePicker1=2000-01-01", "--set", "DateTimePicker2=1994-12-31",
                       "fairness", "frequency")
        self.assertEqual(self.figures(out)["verdict"], "unusual")
        thirteen = self.key_lines(out)[12]
        self.assertGreater(int(thirteen[1]), int(thirteen[4]))

    def test_overdue_gaps_and_chances(self):
        out = self.cli("fairness", "overdue")
        overdue = {int(k): int(v) for k, v in self.key_lines(self.cli("stats", "overdue"))}
        rows = self.key_lines(out)
        self.assertEqual(len(rows), 49)
        smallest = 1.0
        for key, gap, chance in rows:
            # The diagram shows the gap plus one.
            self.assertEqual(int(gap), overdue[int(key)] - 1)
            self.assertEqual(chance, "%.4g" % ((42 / 49) ** int(gap)))
            smallest = min(smallest, (42 / 49) ** int(gap))
        figures = self.figures(out)
        self.assertEqual((figures["chi2"], figures["df"]), ("-", "-"))
        self.assertEqual(figures["p"], "%.4g" % min(1.0, 49 * smallest))

        digits = self.key_lines(self.cli("fairness", "reintegro-overdue"))
        self.assertEqual([int(r[0]) for r in digits], list(range(10)))
        for key, gap, chance in digits:
            self.assertEqual(chance, "%.4g" % (0.9 ** int(gap)))

    def test_every_kind_lists_the_keys_of_stats(self):
        for kind in ("reintegro", "pairs", "triples", "quadruples", "rowsum", "primes", "odd", "even"):
            with self.subTest(kind=kind):
                out = self.cli("fairness", kind)
                stats = self.key_lines(self.cli("stats", kind))
                rows = self.key_lines(out)
                self.assertEqual([r[:2] for r in rows], stats)
                self.assertTrue(all(len(r) == 5 and "." in r[2] and len(r[2].split(".")[1]) == 2 for r in rows))
                self.assertIn(self.figures(out)["verdict"], ("fair", "unusual"))
        # The last three quadruple keys can never count: expected 0, range 0..0.
        self.assertEqual(self.key_lines(self.cli("fairness", "quadruples"))[-1], ["49", "0", "0.00", "0", "0"])

    def test_too_few_draws(self):
        out = self.cli("--set", "DateTimePicker2=2011-01-01", "fairness", "primes")
        figures = self.figures(out)
        self.assertEqual(figures, {"chi2": "-", "df": "-", "p": "-", "verdict": "too-few"})
        self.assertEqual(len(self.key_lines(out)), 7)  # the figures are still there

    def test_json(self):
        doc = json.loads(self.cli("--json", "fairness", "pairs"))
        self.assertEqual(doc["kind"], "pairs")
        self.assertEqual(len(doc["rows"]), 48)
        self.assertEqual(len(doc["rows"][0]), 5)
        self.assertAlmostEqual(doc["rows"][0][2], 120 * 30 / 2352)
        self.assertIn(doc["verdict"], ("fair", "unusual"))
        self.assertIsInstance(doc["df"], int)
        overdue = json.loads(self.cli("--json", "fairness", "overdue"))
        self.assertEqual(len(overdue["rows"][0]), 3)
        self.assertIsNone(overdue["chi2"])
        self.assertIsNone(overdue["df"])
        few = json.loads(self.cli("--json", "--set", "DateTimePicker2=2011-01-01", "fairness", "odd"))
        self.assertEqual((few["chi2"], few["p"], few["verdict"]), (None, None, "too-few"))

    def test_usage_errors(self):
        for args in (("fairness",), ("fairness", "tips"), ("fairness", "nonsense"), ("fairness", "odd", "x")):
            with self.subTest(args=args):
                self.cli(*args, status=2)


if __name__ == "__main__":
    unittest.main()
