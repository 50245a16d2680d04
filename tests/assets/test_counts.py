"""Numbers that stand inside words read at the words' own size, and as one word."""

import os
import unittest
from pathlib import Path

import numpy
from PIL import Image

ASSETS = Path(os.environ["TUMBLEDASH_ASSETS"])
# The game cuts the strip into cells of this size and shows them at scale 1 in a 1280 x 720 menu.
LOCK_DIGITS, LOCK_CELL = "UI/pic_unlock_num.png", (17, 18)
# It centres the count on the notice at a third of its width and 36 more, 2 below its middle.
LOCK_NOTICE = "UI/pic_unlock.png"
# The most stars that a chapter asks for.
LARGEST_LOCK_COUNT = 54
SMALLEST_TEXT = 16
# The widest gap between two letters of a word in the sentence's face and size.
MOST_LETTER_GAP = 4


def light(picture):
    """Where the words and figures are: light, on a dark plate or rim."""
    pixels = numpy.asarray(picture, int)
    return (pixels[..., 3] > 128) & (pixels[..., :3].mean(axis=2) > 150)


def face_height(cell):
    """The height of a figure's light face, not counting a dark rim around it."""
    rows = numpy.flatnonzero(light(cell).any(axis=1))
    return rows[-1] - rows[0] + 1 if rows.size else 0


def runs(columns):
    """The [start, end) of each stretch of inked columns."""
    inked = numpy.concatenate(([False], columns, [False]))
    edges = numpy.flatnonzero(inked[1:] != inked[:-1])
    return list(zip(edges[::2], edges[1::2]))


def gaps(spans):
    return [start - end for (_, end), (start, _) in zip(spans, spans[1:])]


class CountTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with Image.open(ASSETS / LOCK_DIGITS) as strip, Image.open(ASSETS / LOCK_NOTICE) as notice:
            cls.strip, cls.notice = strip.convert("RGBA"), notice.convert("RGBA")

    def figure(self, digit):
        width, height = LOCK_CELL
        return self.strip.crop((digit * width, 0, (digit + 1) * width, height))

    def line_with(self, count):
        """Inked columns of the count's own line, and where the count begins and ends, as the game shows it."""
        width, height = LOCK_CELL
        text = str(count)
        left = round(self.notice.width / 3 + 36 - len(text) * width / 2)
        top = round(self.notice.height / 2 + 2 - height / 2)
        shown = self.notice.copy()
        for i, digit in enumerate(text):
            shown.alpha_composite(self.figure(int(digit)), (left + i * width, top))
        return light(shown.crop((0, top, shown.width, top + height))).any(axis=0), left, left + len(text) * width

    def test_the_chapter_locks_figures_are_as_tall_as_its_sentence(self):
        width, height = LOCK_CELL
        self.assertEqual(self.strip.size, (10 * width, height))
        for digit in range(10):
            with self.subTest(digit):
                self.assertGreaterEqual(face_height(self.figure(digit)), SMALLEST_TEXT)

    def test_every_count_of_the_chapter_lock_reads_as_one_word_of_its_sentence(self):
        figure_width = LOCK_CELL[0] - 2
        for count in range(1, LARGEST_LOCK_COUNT + 1):
            with self.subTest(count):
                inked, start, end = self.line_with(count)
                spans = runs(inked)
                inside = [span for span in spans if span[0] < end and span[1] > start]
                before = [span for span in spans if span[1] <= start][-1]
                after = [span for span in spans if span[0] >= end][0]
                self.assertLessEqual(max(gaps(inside), default=0), MOST_LETTER_GAP)
                for room in gaps([before, (inside[0][0], inside[-1][1]), after]):
                    self.assertGreater(room, MOST_LETTER_GAP)
                    # Room as wide as a figure reads as a figure missing.
                    self.assertLess(room, figure_width)
