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


if __name__ == "__main__":
    unittest.main()
