"""Shared pieces of the primitiva-cli tests: a temporary data folder and a way to run the tool."""

import os
import shutil
import subprocess
import tempfile
import unittest

CLI = os.environ["PRIMITIVA_CLI"]


class HomeTestCase(unittest.TestCase):
    """Each test gets its own data folder `self.home`."""

    prefix = "primitiva-cli-"

    def setUp(self):
        self.home = tempfile.mkdtemp(prefix=self.prefix)

    def tearDown(self):
        shutil.rmtree(self.home, ignore_errors=True)

    def write(self, name, text):
        """Writes a file into the data folder (line ends as given) and returns its path."""
        path = os.path.join(self.home, name)
        with open(path, "w", newline="") as f:
            f.write(text)
        return path

    def run_cli(self, *args, status=0):
        """Runs primitiva-cli on the data folder and checks its exit status."""
        env = dict(os.environ, PRIMITIVA_HOME=self.home)
        result = subprocess.run([CLI, "--home", self.home, *args], capture_output=True, text=True, env=env,
                                timeout=120)
        self.assertEqual(result.returncode, status, result.stderr)
        return result
