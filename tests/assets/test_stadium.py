"""The online screens lay the stadium's margins around the screen-sized stadium, for windows of other shapes."""

import os
import unittest
from pathlib import Path

import numpy
from PIL import Image

from online.emblems import MARGIN, STADIUM, STADIUM_MARGINS

ASSETS = Path(os.environ["TUMBLEDASH_ASSETS"])
SCREEN = (1280, 720)
WHOLE = (SCREEN[0] + 2 * MARGIN[0], SCREEN[1] + 2 * MARGIN[1])


def pieces():
    """Each picture with its top left in the whole, y down."""
    yield STADIUM, (0, 0)
    yield from ((picture, place) for picture, (place, _) in STADIUM_MARGINS.items())


def assembled():
    """The whole, and how many pictures hold each of its pixels."""
    whole = numpy.zeros((WHOLE[1], WHOLE[0], 4), int)
    holders = numpy.zeros(whole.shape[:2], int)
    for picture, (left, top) in pieces():
        with Image.open(ASSETS / picture) as image:
            pixels = numpy.asarray(image.convert("RGBA"), int)
        height, width = pixels.shape[:2]
        rows, columns = slice(top + MARGIN[1], top + MARGIN[1] + height), slice(left + MARGIN[0], left + MARGIN[0] + width)
        whole[rows, columns] = pixels
        holders[rows, columns] += 1
    return whole, holders


class StadiumTest(unittest.TestCase):
    def test_every_pixel_around_the_screen_is_held_by_exactly_one_picture(self):
        _, holders = assembled()
        self.assertEqual((holders.min(), holders.max()), (1, 1))

    def test_the_margins_join_the_screen_no_more_abruptly_than_the_rows_and_columns_beside_the_join(self):
        whole, _ = assembled()
        (left, top), (right, bottom) = MARGIN, (MARGIN[0] + SCREEN[0], MARGIN[1] + SCREEN[1])
        for axis, joins in ((1, (left, right)), (0, (top, bottom))):
            steps = numpy.abs(numpy.diff(whole, axis=axis)).mean(axis=(1 - axis, 2))
            for join in joins:
                with self.subTest(axis=axis, join=join):
                    self.assertLessEqual(steps[join - 1], max(steps[join - 2], steps[join]) + 1.5)
