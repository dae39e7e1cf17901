"""No stored draw is lost when a write, fsync, rename or link of import, update or rebuild
fails, or when the process ends in the middle of one: primitiva-cli-faults runs the real
commands with the Nth file operation of a kind failing (or ending the process), for every N."""

import datetime
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from feed_test import FeedServer, draw as feed_draw
from update_test import DrawServer, compact, plan, saturday_before

CLI = os.environ["PRIMITIVA_CLI"]
FAULTY = os.environ["PRIMITIVA_CLI_FAULTS"]


class FaultInjection(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="primitiva-faults-")
        self.server = DrawServer()
        self.today = datetime.date.today()
        # A small history, then the draws the server has for the days after it.
        self.latest = saturday_before(self.today, 15)
        self.history = [f"2020-01-02,1,2,3,4,5,6,7,8", f"2020-01-04,9,10,11,12,13,14,15,1",
                        f"{self.latest:%Y-%m-%d},21,22,23,24,25,26,27,2"]
        self.days = plan(self.latest, self.today)
        for k, day in enumerate(self.days):
            body = f"P,{k + 1},{k + 11},{k + 21},{k + 31},{k + 41},{k + 2},{k + 3},{k % 10};\r\n".encode()
            self.server.answers[compact(day)] = ("reply", 200, "OK", body)
        self.csv = os.path.join(self.folder, "new.csv")
        with open(self.csv, "w") as f:
            f.write("2021-03-04,5,15,25,35,45,6,7,3\n2021-03-06,6,16,26,36,46,7,8,4\n")

    def tearDown(self):
        self.server.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def fresh_home(self, name):
        """A data folder holding the small history."""
        home = os.path.join(self.folder, name)
        os.makedirs(home)
        source = os.path.join(self.folder, "history.csv")
        with open(source, "w") as f:
            f.write("\n".join(self.history) + "\n")
        self.run_in(home, CLI, "import", source, check=True)
        return home

    def run_in(self, home, program, *args, fault=None, check=False):
        env = dict(os.environ, PRIMITIVA_HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
        env.pop("PRIMITIVA_FAULT", None)
        if fault:
            env["PRIMITIVA_FAULT"] = fault
        result = subprocess.run([program, "--home", home, "--defaults", "--set", f"DrawServer={self.server.base}",
                                 "--set", "ResultsFeed=", *args], capture_output=True, text=True, env=env, timeout=120)
        if check:
            self.assertEqual(result.returncode, 0, result.stderr)
        return result

    def draws(self, home, name="primitiva.dat"):
        """The draws of a draw file in the folder, as `draws` prints them."""
        other = os.path.join(self.folder, "read-" + name)
        shutil.rmtree(other, ignore_errors=True)
        os.makedirs(other)
        shutil.copy(os.path.join(home, name), os.path.join(other, "primitiva.dat"))
        return set(self.run_in(other, CLI, "draws", check=True).stdout.splitlines())

    def counts(self, args):
        home = self.fresh_home("count-" + args[0] + str(len(args)))
        count_file = os.path.join(self.folder, "counts.txt")
        self.run_in(home, FAULTY, *args, fault=f"count:{count_file}", check=True)
        with open(count_file) as f:
            return {kind: int(n) for kind, n in (line.split() for line in f)}

    # The operations and the draws each must leave in place: everything stored before it.
    def operations(self):
        return [
            ("import", ["import", self.csv]),
            ("update", ["update"]),
            ("rebuild", ["update", "--rebuild", f"{self.latest - datetime.timedelta(days=30):%Y-%m-%d}"]),
        ]

    def test_each_failing_file_operation_fails_the_command_and_keeps_every_draw(self):
        table = []
        for name, args in self.operations():
            counts = self.counts(args)
            self.assertGreater(counts.get("write", 0), 0, name)
            self.assertGreater(counts.get("fsync", 0), 0, name)
            if name != "update":  # the update only appends
                self.assertGreater(counts.get("rename", 0), 0, name)
            for kind in ("write", "fsync", "rename", "link"):
                for n in range(1, counts.get(kind, 0) + 1):
                    with self.subTest(operation=name, fails=f"{kind} {n}"):
                        home = self.fresh_home(f"{name}-{kind}-{n}")
                        before = self.draws(home)
                        result = self.run_in(home, FAULTY, *args, fault=f"{kind}:{n}")
                        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                        self.assertTrue(result.stderr.strip(), "no message")
                        kept = self.draws(home)
                        backups = [f for f in os.listdir(home) if f.endswith(".dat.bak")]
                        if before <= kept:
                            table.append((name, kind, n, "draw file keeps every draw"))
                        else:
                            # Only a rebuild that replaced the draw file may move the former
                            # draws, into the backup its message names.
                            self.assertEqual(name, "rebuild")
                            self.assertEqual(len(backups), 1, backups)
                            self.assertIn(backups[0], result.stderr)
                            self.assertTrue(before <= self.draws(home, backups[0]))
                            table.append((name, kind, n, "former draws in the named backup"))
                        self.assertFalse([f for f in os.listdir(home) if f.endswith("~")])
        self.assertGreater(len(table), 10)
        self.assertIn(("rebuild", "fsync"), {(name, kind) for name, kind, _, outcome in table
                                              if outcome == "former draws in the named backup"})
        for row in table:
            print("%-8s %-6s %2d  exit 1, %s" % row)

    def test_a_process_ended_in_a_write_or_before_a_rename_loses_no_draw(self):
        for name, args in self.operations():
            counts = self.counts(args)
            for kind in ("write", "rename"):
                for n in range(1, counts.get(kind, 0) + 1):
                    with self.subTest(operation=name, ended=f"{kind} {n}"):
                        home = self.fresh_home(f"kill-{name}-{kind}-{n}")
                        before = self.draws(home)
                        result = self.run_in(home, FAULTY, *args, fault=f"kill-{kind}:{n}")
                        self.assertEqual(result.returncode, 137)
                        self.assertTrue(before <= self.draws(home))
                        # The next run of the same command completes.
                        self.run_in(home, CLI, *args, check=True)
                        self.assertTrue(before <= self.draws(home)
                                        or any(before <= self.draws(home, f)
                                               for f in os.listdir(home) if f.endswith(".dat.bak")))


class FeedFaultInjection(unittest.TestCase):
    """The update and the rebuild from the results feed under failing file operations: an
    answer's draws are never stored without their prize tables (either both are, or the next
    update asks for them again), and a failed rebuild's message says what is true of both
    files."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="primitiva-feed-faults-")
        self.server = FeedServer()
        self.today = datetime.date.today()
        self.latest = self.today - datetime.timedelta(days=20)
        self.fetched = [self.latest + datetime.timedelta(days=k) for k in (2, 4, 7)]
        # The feed answers any range up to today with the draws from its first day on.
        published = [(day, feed_draw(day, f"{k + 1} - {k + 11} - {k + 21} - {k + 31} - {k + 41} - 49 C({k + 2}) R({k})"))
                     for k, day in enumerate(self.fetched)]
        for days in range(1, 21):
            first = self.latest + datetime.timedelta(days=days)
            self.server.answers[f"{first:%Y%m%d}"] = ("json", [entry for day, entry in published if day >= first])
        self.server.answers[f"{self.latest - datetime.timedelta(days=30):%Y%m%d}"] = (
            "json", [feed_draw(self.latest, "1 - 9 - 20 - 22 - 37 - 45 C(02) R(9)")])

    def tearDown(self):
        self.server.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def run_in(self, home, program, *args, fault=None, check=False):
        env = dict(os.environ, PRIMITIVA_HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
        env.pop("PRIMITIVA_FAULT", None)
        if fault:
            env["PRIMITIVA_FAULT"] = fault
        result = subprocess.run([program, "--home", home, "--defaults", "--set", "DrawServer=",
                                 "--set", f"ResultsFeed={self.server.address}", *args],
                                capture_output=True, text=True, env=env, timeout=120)
        if check:
            self.assertEqual(result.returncode, 0, result.stderr)
        return result

    def fresh_home(self, name):
        home = os.path.join(self.folder, name)
        os.makedirs(home)
        source = os.path.join(home, "history.csv")
        with open(source, "w") as f:
            f.write(f"2020-01-02,1,2,3,4,5,6,7,8\n{self.latest:%Y-%m-%d},1,9,20,22,37,45,2,9\n")
        self.run_in(home, CLI, "import", source, check=True)
        with open(os.path.join(home, "primitiva-prizes.csv"), "w") as f:
            f.write(f"date,category,winners,amount\n{self.latest:%Y-%m-%d},R,1,100\n")
        return home

    def file_bytes(self, home, name):
        path = os.path.join(home, name)
        return open(path, "rb").read() if os.path.exists(path) else None

    def stored(self, home):
        return {line.split()[0] for line in self.run_in(home, CLI, "draws", check=True).stdout.splitlines()}

    def has_table(self, home, day):
        return self.run_in(home, CLI, "prizes", f"{day:%Y-%m-%d}").returncode == 0

    def counts(self, args):
        home = self.fresh_home("count-" + "-".join(args))
        count_file = os.path.join(self.folder, "counts.txt")
        self.run_in(home, FAULTY, *args, fault=f"count:{count_file}", check=True)
        with open(count_file) as f:
            return {kind: int(n) for kind, n in (line.split() for line in f)}

    def test_a_failed_update_never_leaves_draws_without_their_tables(self):
        counts = self.counts(["update"])
        faults = [f"{kind}:{n}" for kind in ("write", "fsync", "rename", "kill-write")
                  for n in range(1, counts.get(kind.replace("kill-", ""), 0) + 1)]
        self.assertIn("write:2", faults)
        for fault in faults:
            with self.subTest(fault=fault):
                home = self.fresh_home("update-" + fault.replace(":", "-"))
                result = self.run_in(home, FAULTY, "update", fault=fault)
                self.assertNotEqual(result.returncode, 0, result.stdout)
                self.assertIn(f"{self.latest:%Y-%m-%d}", self.stored(home))
                # The next update completes, and then every fetched draw has its table.
                self.run_in(home, CLI, "update", check=True)
                for day in self.fetched:
                    self.assertIn(f"{day:%Y-%m-%d}", self.stored(home))
                    self.assertTrue(self.has_table(home, day), f"{day} has no table after {fault}")

    def test_a_failed_rebuild_says_what_is_true_of_both_files(self):
        args = ["update", "--rebuild", f"{self.latest - datetime.timedelta(days=31):%Y-%m-%d}"]
        counts = self.counts(args)
        outcomes = set()
        for kind in ("write", "fsync", "rename", "link"):
            for n in range(1, counts.get(kind, 0) + 1):
                with self.subTest(fault=f"{kind}:{n}"):
                    home = self.fresh_home(f"rebuild-{kind}-{n}")
                    draws = self.file_bytes(home, "primitiva.dat")
                    prizes = self.file_bytes(home, "primitiva-prizes.csv")
                    result = self.run_in(home, FAULTY, *args, fault=f"{kind}:{n}")
                    self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                    replaced = self.file_bytes(home, "primitiva.dat") != draws
                    tables_changed = self.file_bytes(home, "primitiva-prizes.csv") != prizes
                    says_unchanged = "Die Ziehungsdaten in primitiva.dat sind unverändert" in result.stderr
                    says_rebuilt = "primitiva.dat enthält die neu angelegten Ziehungsdaten" in result.stderr
                    self.assertEqual((says_unchanged, says_rebuilt), (not replaced, replaced), result.stderr)
                    self.assertEqual("Die Gewinnquoten in primitiva-prizes.csv sind unverändert" in result.stderr,
                                     not tables_changed, result.stderr)
                    self.assertEqual("Die abgerufenen Gewinnquoten sind in primitiva-prizes.csv gespeichert"
                                     in result.stderr, tables_changed, result.stderr)
                    outcomes.add((replaced, tables_changed))
        # Both a rebuild that changed nothing and one that replaced the draw file occur.
        self.assertIn((False, False), outcomes)
        self.assertIn((True, True), outcomes)


if __name__ == "__main__":
    unittest.main()
