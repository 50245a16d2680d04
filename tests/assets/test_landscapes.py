"""The run's backgrounds are strips laid end to end, so a fault at an edge shows as a line that scrolls past."""

import os
import unittest
from pathlib import Path

import numpy
from PIL import Image

FOLDER = Path(os.environ["TUMBLEDASH_ASSETS"]) / "tmx"
FARTHEST = ("bg_house", "scenebg", "buildbg", "sky_bg")
NEARER = ("bridge", "bottom_house", "scenebg_1", "scenebg3", "scenebg5", "buildFar", "buildNear", "buildGrass", "sky_road")


class LandscapeTest(unittest.TestCase):
    def test_the_farthest_strips_fill_the_screen(self):
        for name in FARTHEST:
            with self.subTest(name), Image.open(FOLDER / f"{name}.png") as strip:
                self.assertEqual((strip.size, strip.mode), ((960, 640), "RGB"))

    def test_strips_join_no_more_abruptly_than_the_columns_beside_the_join(self):
        for name in FARTHEST + NEARER:
            with self.subTest(name), Image.open(FOLDER / f"{name}.png") as strip:
                pixels = numpy.asarray(strip.convert("RGBA").convert("RGBa"), int)
                steps = numpy.abs(pixels - numpy.roll(pixels, 1, axis=1)).mean(axis=(0, 2))
                self.assertLessEqual(steps[0], max(steps[1], steps[-1]) + 1.5)
