"""The slip picture "schein.jpg" that the build draws (tools/makeslip).

The picture must be a real JPEG of the report's picture area, and every cross that
"primitiva-cli slip" prints for slip preset 0 at the first-start offsets must land inside one
of its boxes on the rendered page.

Paths: PRIMITIVA_SLIP_PICTURE when set, else <build>/data/schein.jpg, where <build> is the
grandparent folder of PRIMITIVA_CLI (the built src/primitiva-cli).
"""

import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

PICTURE_SIZE = (753, 429)  # the report's picture area, one pixel per 1/96 inch
SEARCH = 10                # a box border must lie this close to a cross's centre, at most (units)
# The pages are rendered at two pixels per unit: at one, the renderer's image scaling drops or
# doubles an odd picture column, which would move boxes by a pixel.
SCALE = 2


def build_dir():
    cli = os.environ.get("PRIMITIVA_CLI")
    return pathlib.Path(cli).resolve().parent.parent if cli else None


def picture_path():
    if os.environ.get("PRIMITIVA_SLIP_PICTURE"):
        return pathlib.Path(os.environ["PRIMITIVA_SLIP_PICTURE"])
    build = build_dir()
    if build is None:
        raise unittest.SkipTest("set PRIMITIVA_SLIP_PICTURE or PRIMITIVA_CLI to find schein.jpg")
    return build / "data" / "schein.jpg"


def jpeg_size(data):
    """(width, height) from the frame header of a JPEG file; None when it is no JPEG."""
    if data[:2] != b"\xff\xd8":
        return None
    i = 2
    while i + 4 <= len(data):
        if data[i] != 0xFF:
            return None
        marker = data[i + 1]
        if marker == 0xFF:  # fill byte
            i += 1
            continue
        length = int.from_bytes(data[i + 2:i + 4], "big")
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            height = int.from_bytes(data[i + 5:i + 7], "big")
            width = int.from_bytes(data[i + 7:i + 9], "big")
            return width, height
        i += 2 + length
    return None


class Page:
    """A page rendered by pdftoppm as binary PPM."""

    def __init__(self, path):
        data = pathlib.Path(path).read_bytes()
        fields = []
        pos = 0
        while len(fields) < 4:  # magic, width, height, maximum
            while data[pos:pos + 1].isspace():
                pos += 1
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError(f"{path} is no 8-bit PPM file")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:]

    def rgb(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])


def is_ink(rgb):
    """The dark "x" of a cross."""
    return max(rgb) < 110


def is_border(rgb):
    """A box border of the picture: its lines are far darker than paper, box and numbers."""
    r, g, b = rgb
    return 0.299 * r + 0.587 * g + 0.114 * b < 160


@unittest.skipUnless(shutil.which("pdftoppm"), "pdftoppm (poppler-utils) is not installed")
class SlipPictureTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.picture = picture_path()
        if not cls.picture.is_file():
            raise AssertionError(f"{cls.picture} was not built (target help-files)")
        cls.cli = os.environ.get("PRIMITIVA_CLI")

    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="primitiva-slippicture-")
        self.addCleanup(folder.cleanup)
        self.home = pathlib.Path(folder.name)

    def test_is_a_jpeg_of_the_picture_area(self):
        self.assertEqual(jpeg_size(self.picture.read_bytes()), PICTURE_SIZE)

    def render(self, name, sheet, *args):
        """Runs "slip" with the picture on a sheet; returns the crosses (name, left, top) and
        the page rendered at SCALE pixels per report unit."""
        if not self.cli:
            self.skipTest("PRIMITIVA_CLI is not set")
        shutil.copy(self.picture, self.home / "schein.jpg")
        sheet_file = self.home / f"{name}.kzt"
        sheet_file.write_text("".join(",".join(map(str, row)) + "\r\n" for row in sheet), newline="")
        pdf = self.home / f"{name}.pdf"
        result = subprocess.run(
            [self.cli, "--home", str(self.home), "--defaults", *args[:-1], "slip", "--sheet", str(sheet_file),
             "--days", args[-1], "--pdf", str(pdf), "--picture"],
            capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        crosses = []
        for line in result.stdout.splitlines():
            cross, left, top = line.split()
            crosses.append((cross, int(left), int(top)))
        subprocess.run(["pdftoppm", "-r", str(96 * SCALE), "-singlefile", str(pdf), str(self.home / name)], check=True,
                       timeout=120)
        return crosses, Page(self.home / f"{name}.ppm")

    def slip_page(self, sheet, *settings):
        """The crosses, the page with them and the same page with the picture alone."""
        crosses, page = self.render("slip", sheet, *settings, "both")
        grayed = ("--set", "Spiel77Ja=2", "--set", "Super6Ja=2", "--set", "GlueckJa=2")
        nothing, bare = self.render("bare", [], *grayed, "none")
        self.assertEqual(nothing, [])
        return crosses, page, bare

    def assert_crosses_in_boxes(self, crosses, page, bare):
        for name, left, top in crosses:
            with self.subTest(cross=f"{name} {left} {top}"):
                # The glyph of the cross: dark pixels near the label's top-left corner.
                ink = [(x, y) for y in range(top * SCALE, (top + 18) * SCALE)
                       for x in range((left - 2) * SCALE, (left + 12) * SCALE) if is_ink(page.rgb(x, y))]
                self.assertTrue(ink, "no cross printed")
                x0, x1 = min(x for x, _ in ink), max(x for x, _ in ink)
                y0, y1 = min(y for _, y in ink), max(y for _, y in ink)
                cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
                self.assertFalse(is_border(bare.rgb(cx, cy)), "the cross's centre is not inside a box")

                # On the picture alone, walk out from the centre to the nearest box border.
                def border(dx, dy):
                    for step in range(1, SEARCH * SCALE + 1):
                        if is_border(bare.rgb(cx + dx * step, cy + dy * step)):
                            return step
                    self.fail(f"no box border within {SEARCH} units of ({cx}, {cy}) towards ({dx}, {dy})")

                # The whole glyph stands inside the box.
                self.assertLess(cx - border(-1, 0), x0)
                self.assertGreater(cx + border(1, 0), x1)
                self.assertLess(cy - border(0, -1), y0)
                self.assertGreater(cy + border(0, 1), y1)

    def test_number_crosses_fall_into_the_boxes(self):
        # Twelve rows fill the twelve fields; every number 1 to 49 is crossed in some field,
        # and the first and last fields have their four corners and centre crossed.
        numbers = list(range(1, 50)) + list(range(1, 24))
        sheet = [numbers[6 * k:6 * k + 6] for k in range(12)]
        sheet[0] = [1, 7, 25, 43, 49, 4]
        sheet[11] = [1, 7, 25, 43, 49, 46]
        crosses, page, bare = self.slip_page(sheet)
        self.assertEqual(len([c for c in crosses if c[0].startswith("QRLabel")]), 72)
        self.assert_crosses_in_boxes(crosses, page, bare)

    def test_option_crosses_fall_into_the_boxes(self):
        sheet = [[1, 2, 3, 4, 5, 6]]
        for settings, games in [((), ["Spiel77Nein", "Super6nein", "GlueckNein"]),
                                (("--set", "Spiel77Ja=1", "--set", "Super6Ja=1", "--set", "GlueckJa=1"),
                                 ["Spiel77Ja", "Super6", "Glueck"])]:
            with self.subTest(games=games):
                crosses, page, bare = self.slip_page(sheet, *settings)
                options = [c for c in crosses if not c[0].startswith("QRLabel")]
                self.assertEqual([c[0] for c in options], ["Samstag", "Mittwoch"] + games)
                self.assert_crosses_in_boxes(options, page, bare)


if __name__ == "__main__":
    unittest.main()
