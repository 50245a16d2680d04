"""Numbers that stand inside words read at the words' own size."""

import os
import unittest
from pathlib import Path

import numpy
from PIL import Image

ASSETS = Path(os.environ["TUMBLEDASH_ASSETS"])
# The game cuts the strip into cells of this size and shows them at scale 1 in a 1280 x 720 menu.
LOCK_DIGITS, LOCK_CELL = "UI/pic_unlock_num.png", (17, 18)
SMALLEST_TEXT = 16


def face_height(cell):
    """The height of a figure's light face, not counting a dark rim around it."""
    pixels = numpy.asarray(cell, int)
    face = (pixels[..., 3] > 128) & (pixels[..., :3].mean(axis=2) > 150)
    rows = numpy.flatnonzero(face.any(axis=1))
    return rows[-1] - rows[0] + 1 if rows.size else 0


class CountTest(unittest.TestCase):
    def test_the_chapter_locks_figures_are_as_tall_as_its_sentence(self):
        width, height = LOCK_CELL
        with Image.open(ASSETS / LOCK_DIGITS) as strip:
            self.assertEqual(strip.size, (10 * width, height))
            for digit in range(10):
                with self.subTest(digit):
                    cell = strip.convert("RGBA").crop((digit * width, 0, (digit + 1) * width, height))
                    self.assertGreaterEqual(face_height(cell), SMALLEST_TEXT)
