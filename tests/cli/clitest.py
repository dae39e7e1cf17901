"""Shared pieces of the primitiva-cli tests: a temporary data folder and a way to run the tool."""

import os
import shutil
import socket
import subprocess
import tempfile
import time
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


def free_port():
    """A port on 127.0.0.1 that nothing listens on right now."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start_tinyproxy(test):
    """Starts tinyproxy on 127.0.0.1 for the test (stopped at its end); returns its port and
    the path of its log, where every proxied request shows as "GET http://...". """
    port = free_port()
    folder = tempfile.mkdtemp(prefix="primitiva-proxy-")
    test.addCleanup(shutil.rmtree, folder, True)
    log = os.path.join(folder, "tinyproxy.log")
    config = os.path.join(folder, "tinyproxy.conf")
    with open(config, "w") as f:
        f.write(f"Port {port}\nListen 127.0.0.1\nAllow 127.0.0.1\nTimeout 30\nLogLevel Info\n"
                f"LogFile \"{log}\"\nPidFile \"{os.path.join(folder, 'tinyproxy.pid')}\"\n")
    proxy = subprocess.Popen(["tinyproxy", "-d", "-c", config], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    test.addCleanup(proxy.wait, 10)
    test.addCleanup(proxy.terminate)
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            break
        except OSError:
            time.sleep(0.05)
    return port, log
