"""primitiva-cli reads the settings as the window does: --settings, --defaults, the user's store."""

import os
import shutil
import subprocess
import tempfile
import unittest

CLI = os.environ["PRIMITIVA_CLI"]


class Settings(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="primitiva-settings-")
        self.config = os.path.join(self.home, "config")
        with open(os.path.join(self.home, "d.csv"), "w") as f:
            f.write("2026-08-13,1,2,3,4,5,6,7,1\n2026-08-15,11,12,13,14,15,16,17,2\n2026-08-20,5,12,19,33,41,47,22,6\n")
        self.run_cli("import", os.path.join(self.home, "d.csv"))

    def tearDown(self):
        shutil.rmtree(self.home, ignore_errors=True)

    def run_cli(self, *args, status=0):
        env = dict(os.environ, PRIMITIVA_HOME=self.home, XDG_CONFIG_HOME=self.config)
        result = subprocess.run([CLI, "--home", self.home, *args], capture_output=True, text=True, env=env, timeout=60)
        self.assertEqual(result.returncode, status, result.stderr)
        return result

    def write_store(self, path, lines):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write("[General]\n" + "\n".join(lines) + "\n")

    def test_settings_file_and_user_store(self):
        store = os.path.join(self.home, "mine.conf")
        # Both weekday switches stored off come up on; the sheet and slip number are stored.
        self.write_store(store, ["Chekcbox16=0", "Chekcbox17=0", "Losnummer=1234566",
                                 "Edit1=5", "Edit2=12", "Edit3=19", "Edit4=33", "Edit5=41", "Edit6=48"])
        out = self.run_cli("--settings", store, "check").stdout.splitlines()
        self.assertEqual(out[0], "1: 5 12 19 33 41 48 | 158 | 5 + S | 1 1 1 1 1 0")
        self.assertEqual(self.run_cli("--settings", store, "show", "--steps", "p").stdout,
                         "1 2026-08-15 11 12 13 14 15 16 17 2\n")
        # --set is applied after the load and keeps both switches off.
        self.assertEqual(self.run_cli("--settings", store, "--set", "Chekcbox16=0", "--set", "Chekcbox17=0",
                                      "stats", "frequency").stdout.splitlines()[-2], "draws 0")

        # The user's store is $XDG_CONFIG_HOME/Korvane/Primitiva.conf; --defaults ignores it.
        self.write_store(os.path.join(self.config, "Korvane", "Primitiva.conf"), ["Losnummer=1234566", "Edit1=5",
                         "Edit2=12", "Edit3=19", "Edit4=33", "Edit5=41", "Edit6=47"])
        self.assertIn("| 6 + S |", self.run_cli("check").stdout)
        self.assertEqual(self.run_cli("--defaults", "check").stdout.splitlines()[0], "1: -")

    def test_bad_stores(self):
        store = os.path.join(self.home, "bad.conf")
        # A wrong kind in a guarded group ends that group only...
        self.write_store(store, ["UpDown1=viel", "Edit1=5", "Losnummer=1"])
        self.run_cli("--settings", store, "check")
        # ...one in an unguarded value ends the load with an error.
        self.write_store(store, ["NeuerSchein=viel"])
        result = self.run_cli("--settings", store, "check", status=1)
        self.assertIn("NeuerSchein", result.stderr)
        self.run_cli("--settings", os.path.join(self.home, "missing.conf"), "check", status=1)
        self.run_cli("--settings", store, "--defaults", "check", status=2)


if __name__ == "__main__":
    unittest.main()
