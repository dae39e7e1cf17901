"""Why a writer cannot take the history's lock is told apart: another copy at work, a lock file
that cannot be read or names another computer (it may be deleted), a data folder that cannot be
written to, a full disk; the lock of a process that no longer runs is taken over."""

import os
import shutil
import socket
import subprocess
import tempfile
import time
import unittest

from clitest import CLI, HomeTestCase

CSV = "2026-08-20,1,9,20,22,37,45,2,9\n"


def can_mount():
    """Whether this process may mount a file system of its own (root, or a user namespace)."""
    probe = subprocess.run(["unshare", "--mount", "--map-root-user", "true"], capture_output=True)
    return shutil.which("unshare") is not None and probe.returncode == 0


def unused_pid():
    pid = 4000000
    while True:
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return pid
        except PermissionError:
            pass
        pid -= 1


class Lock(HomeTestCase):
    prefix = "primitiva-lock-"

    def import_csv(self, home=None):
        home = home or self.home
        source = os.path.join(tempfile.gettempdir(), f"primitiva-lock-{os.getpid()}.csv")
        with open(source, "w") as f:
            f.write(CSV)
        try:
            return subprocess.run([CLI, "--home", home, "--defaults", "import", source], capture_output=True,
                                  text=True, env=dict(os.environ, PRIMITIVA_HOME=home), timeout=60)
        finally:
            os.remove(source)

    def lock_file(self, content):
        path = os.path.join(self.home, "primitiva.lock")
        with open(path, "w") as f:
            f.write(content)
        return path

    def test_lock_files_that_stand_in_the_way(self):
        cases = [
            ("empty", "", "ist leer oder nicht lesbar"),
            ("another computer", f"4242\nprimitiva-cli\nrechner-im-keller\n", 'auf dem Rechner "rechner-im-keller"'),
        ]
        for name, content, says in cases:
            with self.subTest(name):
                path = self.lock_file(content)
                started = time.monotonic()
                result = self.import_csv()
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(path, result.stderr)
                self.assertIn(says, result.stderr)
                self.assertIn("kann sie gelöscht werden", result.stderr)
                self.assertLess(time.monotonic() - started, 30)
                self.assertFalse(os.path.exists(os.path.join(self.home, "primitiva.dat")))
                # Deleted as the message says, the next run works.
                os.remove(path)
                self.assertEqual(self.import_csv().returncode, 0)
                os.remove(os.path.join(self.home, "primitiva.dat"))

    def test_the_lock_of_a_process_that_no_longer_runs_is_taken_over(self):
        self.lock_file(f"{unused_pid()}\nprimitiva-cli\n{socket.gethostname()}\n")
        started = time.monotonic()
        result = self.import_csv()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertLess(time.monotonic() - started, 4)

    @unittest.skipUnless(can_mount(), "needs a mount namespace")
    def test_a_folder_that_cannot_be_written_to_and_a_full_disk(self):
        folder = os.path.join(self.home, "mnt")
        os.makedirs(folder)
        source = os.path.join(self.home, "new.csv")
        with open(source, "w") as f:
            f.write(CSV)
        # A read-only file system, and one whose every block is taken.
        script = """
            set -e
            mount -t tmpfs -o size=64k primitiva-test "$1"
            cp "$2" "$1/ok.csv"
            mount -o remount,ro "$1"
            "$3" --home "$1" --defaults import "$2" > "$1.ro.out" 2>&1 || echo "exit $?" >> "$1.ro.out"
            mount -o remount,rw "$1"
            dd if=/dev/zero of="$1/fill" bs=4k 2>/dev/null || true
            "$3" --home "$1" --defaults import "$2" > "$1.full.out" 2>&1 || echo "exit $?" >> "$1.full.out"
        """
        subprocess.run(["unshare", "--mount", "--map-root-user", "sh", "-c", script, "sh", folder, source, CLI],
                       check=True, timeout=120, env=dict(os.environ, PRIMITIVA_HOME=folder))
        with open(folder + ".ro.out") as f:
            read_only = f.read()
        with open(folder + ".full.out") as f:
            full = f.read()
        self.assertIn(f"In den Datenordner {folder} kann nicht geschrieben werden", read_only)
        self.assertIn("exit 1", read_only)
        self.assertIn(f"{folder}/primitiva.lock", full)
        self.assertIn("Datenträger voll", full)
        self.assertIn("exit 1", full)
        for text in (read_only, full):
            self.assertNotIn("von einem anderen Vorgang", text)


if __name__ == "__main__":
    unittest.main()
