"""The desktop entry, the AppStream metadata and the manual page, as the build makes them: the
validators accept them, they name each other and the project version consistently, and the
manual page documents every command and global option the tool knows."""

import os
import re
import unittest
import xml.etree.ElementTree as ET

from packagetest import APP_ID, BUILD_DIR, CLI, ICON_SIZES, SOURCE_DIR, project_version, run_tool

DESKTOP = os.path.join(SOURCE_DIR, "packaging", APP_ID + ".desktop")
METAINFO = os.path.join(BUILD_DIR, "packaging", APP_ID + ".metainfo.xml")
MANPAGE = os.path.join(BUILD_DIR, "packaging", "primitiva-cli.1")


def desktop_entry(path):
    entry = {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    assert lines[0] == "[Desktop Entry]", lines[0]
    for line in lines[1:]:
        if line and not line.startswith("#"):
            key, value = line.split("=", 1)
            entry[key] = value
    return entry


class Validators(unittest.TestCase):
    def test_desktop_entry_passes_desktop_file_validate(self):
        result = run_tool("desktop-file-validate", DESKTOP)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotRegex(result.stdout + result.stderr, r"(error|warning):")

    def test_metainfo_passes_appstreamcli_validate(self):
        result = run_tool("appstreamcli", "validate", "--no-net", "--explain", METAINFO)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotRegex(result.stdout, r"(?m)^[EW]:")


class Consistency(unittest.TestCase):
    def test_metainfo_names_the_desktop_entry_icon_licences_and_version(self):
        root = ET.parse(METAINFO).getroot()
        entry = desktop_entry(DESKTOP)
        self.assertEqual(root.get("type"), "desktop-application")
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.findtext("metadata_license"), "CC0-1.0")
        self.assertEqual(root.findtext("project_license"), "GPL-3.0-or-later")
        self.assertEqual(root.findtext("name"), entry["Name"])
        launchable = root.find("launchable")
        self.assertEqual((launchable.get("type"), launchable.text), ("desktop-id", APP_ID + ".desktop"))
        self.assertEqual(root.findtext("icon"), entry["Icon"])
        self.assertEqual(entry["Icon"], APP_ID)
        self.assertEqual(entry["Exec"].split()[0], "primitiva")
        self.assertEqual([b.text for b in root.iter("binary")], ["primitiva", "primitiva-cli"])
        self.assertIsNotNone(root.find("content_rating[@type='oars-1.1']"))
        releases = [r.get("version") for r in root.iter("release")]
        self.assertEqual(releases[0], project_version())

    def test_icons_are_rendered_in_every_size(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                path = os.path.join(BUILD_DIR, "packaging", "icons", f"{size}x{size}", APP_ID + ".png")
                with open(path, "rb") as f:
                    header = f.read(24)
                self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
                width, height = int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")
                self.assertEqual((width, height), (size, size))

    def test_licence_is_the_gpl_3(self):
        with open(os.path.join(SOURCE_DIR, "LICENSE"), encoding="utf-8") as f:
            text = f.read()
        self.assertIn("GNU GENERAL PUBLIC LICENSE", text)
        self.assertIn("Version 3, 29 June 2007", text)
        self.assertIn("END OF TERMS AND CONDITIONS", text)


class ManualPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(MANPAGE, encoding="utf-8") as f:
            cls.roff = f.read()
        usage = run_tool(CLI, "--help")
        assert usage.returncode == 0, usage.stderr
        cls.usage = usage.stdout
        # The text with font changes and escaped hyphens undone.
        cls.plain = re.sub(r"\\f[BIRP]", "", cls.roff).replace("\\-", "-")

    def test_names_the_version_and_renders_without_warnings(self):
        self.assertRegex(self.roff, r'(?m)^\.TH PRIMITIVA\\-CLI 1 "[0-9-]+" "primitiva ' +
                         re.escape(project_version()) + '"')
        result = run_tool("groff", "-man", "-Tutf8", "-ww", "-z", MANPAGE)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")

    def test_documents_every_command_of_the_tool(self):
        commands_section = self.usage.split("Commands:", 1)[1]
        commands = re.findall(r"(?m)^  ([a-z]+)", commands_section)
        self.assertGreaterEqual(len(commands), 12, self.usage)
        section = self.plain.split(".SH COMMANDS", 1)[1].split(".SH ", 1)[0]
        headings = re.findall(r"(?m)^\.TP\n\.?B? ?([a-z]+)", section)
        for command in commands:
            with self.subTest(command=command):
                self.assertIn(command, headings)

    def test_documents_every_option_of_the_tool(self):
        options = set(re.findall(r"--[a-z-]+", self.usage))
        self.assertGreaterEqual(len(options), 15, self.usage)
        for option in sorted(options):
            with self.subTest(option=option):
                self.assertIn(option, self.plain)


if __name__ == "__main__":
    unittest.main()
