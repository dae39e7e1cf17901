"""The Debian package: cpack builds it from this build, it holds what an installation needs, its
metadata passes the validators, and both programs run from the unpacked package with the
source and build trees out of reach."""

import glob
import gzip
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from packagetest import (APP_ID, BUILD_DIR, ICON_SIZES, SOURCE_DIR, hidden_trees_command, is_within,
                         project_version, run_tool)


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="primitiva-deb-")
        for tree in (SOURCE_DIR, BUILD_DIR):
            assert not is_within(cls.tmp, tree), f"the temporary folder {cls.tmp} lies in {tree}"
        out = os.path.join(cls.tmp, "out")
        result = run_tool("cpack", "-G", "DEB", "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"),
                          "-B", out)
        assert result.returncode == 0, result.stdout + result.stderr
        debs = glob.glob(os.path.join(out, "*.deb"))
        assert len(debs) == 1, (debs, result.stdout)
        cls.deb = debs[0]
        cls.root = os.path.join(cls.tmp, "root")
        result = run_tool("dpkg-deb", "-x", cls.deb, cls.root)
        assert result.returncode == 0, result.stderr
        cls.bin = os.path.join(cls.root, "usr", "bin")
        cls.data = os.path.join(cls.root, "usr", "share", "primitiva")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="run-", dir=self.tmp)
        self.userhome = os.path.join(self.work, "user")
        os.makedirs(self.userhome)

    def environment(self, home=None):
        """A clean environment: the user's home, settings and data folders all temporary."""
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.userhome,
            "XDG_CONFIG_HOME": os.path.join(self.userhome, "config"),
            "XDG_DATA_HOME": os.path.join(self.userhome, "data"),
            "XDG_RUNTIME_DIR": os.environ["XDG_RUNTIME_DIR"],
            "QT_QPA_PLATFORM": "offscreen",
            "LANG": "C.UTF-8",
        }
        if home:
            env["PRIMITIVA_HOME"] = home
        return env

    def run_installed(self, program, *args, home=None, status=0):
        """Runs a program of the unpacked package with the source and build trees hidden."""
        command = hidden_trees_command([os.path.join(self.bin, program), *args])
        result = subprocess.run(command, capture_output=True, text=True, env=self.environment(home),
                                cwd=self.work, timeout=300)
        self.assertEqual(result.returncode, status, f"{command}\n{result.stdout}\n{result.stderr}")
        return result

    def field(self, name):
        result = run_tool("dpkg-deb", "-f", self.deb, name)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.strip()

    # --- what the package is and holds

    def test_control_fields(self):
        self.assertEqual(self.field("Package"), "primitiva")
        self.assertEqual(self.field("Version"), project_version())
        self.assertEqual(self.field("Section"), "games")
        self.assertIn("Korvane", self.field("Maintainer"))
        # dpkg-shlibdeps named the Qt libraries the programs link.
        depends = self.field("Depends")
        for library in ("libqt6widgets6", "libqt6charts6", "libqt6multimedia6", "libqt6network6", "libc6"):
            with self.subTest(library=library):
                self.assertIn(library, depends)

    def test_contents(self):
        share = os.path.join(self.root, "usr", "share")
        expected = [
            "usr/bin/primitiva",
            "usr/bin/primitiva-cli",
            "usr/share/primitiva/primitiva-history.csv",
            "usr/share/primitiva/land/meldungen.txt.de",
            "usr/share/primitiva/land/bezeich.txt",
            "usr/share/primitiva/Ziehwerk.pdf",
            "usr/share/primitiva/yippee.wav",
            "usr/share/primitiva/schein.jpg",
            f"usr/share/applications/{APP_ID}.desktop",
            f"usr/share/metainfo/{APP_ID}.metainfo.xml",
            f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
            *[f"usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in ICON_SIZES],
            "usr/share/man/man1/primitiva-cli.1.gz",
            "usr/share/doc/primitiva/copyright",
        ]
        for path in expected:
            with self.subTest(path=path):
                self.assertTrue(os.path.isfile(os.path.join(self.root, path)))
        for program in ("primitiva", "primitiva-cli"):
            self.assertTrue(os.access(os.path.join(self.bin, program), os.X_OK), program)
        self.assertEqual(sorted(os.listdir(self.root)), ["usr"])
        self.assertEqual(sorted(os.listdir(os.path.join(self.root, "usr"))), ["bin", "share"])
        # Nothing of the sources' notes for developers is shipped.
        self.assertEqual(glob.glob(os.path.join(share, "primitiva", "**", "*.md"), recursive=True), [])
        with gzip.open(os.path.join(share, "man", "man1", "primitiva-cli.1.gz"), "rt", encoding="utf-8") as f:
            self.assertIn(".TH PRIMITIVA\\-CLI 1", f.read())
        with open(os.path.join(share, "doc", "primitiva", "copyright"), encoding="utf-8") as f, \
                open(os.path.join(SOURCE_DIR, "LICENSE"), encoding="utf-8") as licence:
            self.assertEqual(f.read(), licence.read())

    def test_installed_metadata_passes_the_validators(self):
        share = os.path.join(self.root, "usr", "share")
        desktop = run_tool("desktop-file-validate", os.path.join(share, "applications", APP_ID + ".desktop"))
        self.assertEqual(desktop.returncode, 0, desktop.stdout + desktop.stderr)
        self.assertNotRegex(desktop.stdout + desktop.stderr, r"(error|warning):")
        metainfo = run_tool("appstreamcli", "validate", "--no-net", "--explain",
                            os.path.join(share, "metainfo", APP_ID + ".metainfo.xml"))
        self.assertEqual(metainfo.returncode, 0, metainfo.stdout + metainfo.stderr)
        self.assertNotRegex(metainfo.stdout, r"(?m)^[EW]:")
        # The whole tree: the metadata finds its desktop entry and icon where it names them.
        tree = run_tool("appstreamcli", "validate-tree", "--no-net", "--explain", self.root)
        self.assertEqual(tree.returncode, 0, tree.stdout + tree.stderr)
        self.assertNotRegex(tree.stdout, r"(?m)^[EW]:")

    # --- the programs, run from the unpacked package

    def test_trees_are_hidden_from_the_programs(self):
        # The way the programs are run below really hides the data files of both trees.
        for path in (os.path.join(SOURCE_DIR, "data", "primitiva-history.csv"),
                     os.path.join(BUILD_DIR, "data", "schein.jpg")):
            with self.subTest(path=path):
                self.assertTrue(os.path.isfile(path))
                result = subprocess.run(hidden_trees_command(["test", "-e", path]), capture_output=True,
                                        text=True, timeout=60)
                self.assertEqual(result.returncode, 1, result.stderr)

    def test_command_line_tool_works_on_its_installed_data(self):
        home = os.path.join(self.work, "home")
        version = self.run_installed("primitiva-cli", "--version", home=home)
        self.assertEqual(version.stdout, f"primitiva-cli {project_version()}\n")

        history = os.path.join(self.data, "primitiva-history.csv")
        imported = self.run_installed("primitiva-cli", "import", history, home=home)
        added, kept = [int(part.split()[1]) for part in imported.stdout.strip().split(", ")]
        self.assertGreater(added, 2000, imported.stdout)
        self.assertEqual(kept, 0)
        draws = self.run_installed("primitiva-cli", "draws", home=home).stdout.splitlines()
        self.assertEqual(len(draws), added)
        self.assertEqual(draws[0][:10], "1985-10-17", draws[0])
        self.assertTrue(os.path.isfile(os.path.join(home, "primitiva.dat")))

        # The slip picture is a file the build makes: the tool finds it among the installed data.
        self.run_installed("primitiva-cli", "--defaults", "tips", "--seed", "4711", "--out", "t.kzt", home=home)
        self.run_installed("primitiva-cli", "--defaults", "slip", "--sheet", "t.kzt", "--days", "both",
                           "--pdf", "slip.pdf", "--picture", home=home)
        images = run_tool("pdfimages", "-list", os.path.join(self.work, "slip.pdf"))
        self.assertEqual(images.returncode, 0, images.stderr)
        self.assertGreaterEqual(len(images.stdout.splitlines()), 3, images.stdout)  # two header lines

    def test_command_line_tool_keeps_its_data_per_user(self):
        # Without PRIMITIVA_HOME an installed program uses the per-user data folder, although the
        # unpacked bin folder is writable for this test (as /usr/bin is for root).
        self.assertTrue(os.access(self.bin, os.W_OK))
        history = os.path.join(self.data, "primitiva-history.csv")
        self.run_installed("primitiva-cli", "import", history)
        per_user = os.path.join(self.userhome, "data", "Korvane", "Korvanes Lotto")
        self.assertTrue(os.path.isfile(os.path.join(per_user, "primitiva.dat")), os.listdir(self.userhome))
        self.assertEqual(sorted(os.listdir(self.bin)), ["primitiva", "primitiva-cli"])
        self.assertFalse(os.path.exists(os.path.join(self.data, "primitiva.dat")))

    def test_window_program_starts_and_builds_its_history_from_the_shipped_one(self):
        home = os.path.join(self.work, "home")
        command = hidden_trees_command([os.path.join(self.bin, "primitiva")])
        window = subprocess.Popen(command, env=self.environment(home), cwd=self.work,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            # The start sequence imports the shipped history into Home once the window is up. The
            # bound only keeps a broken start from hanging the test.
            draw_file = os.path.join(home, "primitiva.dat")
            deadline = time.monotonic() + 120
            while not os.path.isfile(draw_file) and window.poll() is None and time.monotonic() < deadline:
                time.sleep(0.1)
            self.assertIsNone(window.poll(), "the window program ended")
            self.assertTrue(os.path.isfile(draw_file), "no draw file in Home")
            draws = self.run_installed("primitiva-cli", "draws", home=home).stdout.splitlines()
            self.assertGreater(len(draws), 2000)
            self.assertIsNone(window.poll(), "the window program ended")
        finally:
            window.terminate()
            window.communicate(timeout=60)


if __name__ == "__main__":
    unittest.main()
