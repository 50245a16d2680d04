"""Numbers are rows of digit cells, each digit advancing by its cell's width. A face that leaves much of its cell
empty opens a gap inside the number; ink in a cell's outer column shows as a notch beside the next digit."""

import os
import plistlib
import re
import unittest
from pathlib import Path

import numpy
from PIL import Image

ASSETS = Path(os.environ["TUMBLEDASH_ASSETS"])
STRIPS = ("UI/chapternum.png", "UI/pic_xunbao_num.png", "UI/pic_place_num.png", "otherPng/scoreNum.png",
          "otherPng/mileNum.png", "otherPng/runNum.png", "otherPng/delhp.png")
SHEETS = ("number/num_1", "number/num_2", "number/num_3", "number/buy_num", "number/num_4")
# Inked columns that a cell may leave on its two sides together: one clear column each, and the rim's soft edges.
SLACK = 4


def alpha(image):
    return numpy.asarray(image.convert("RGBA"))[:, :, 3]


def strip_cells(name):
    whole = alpha(Image.open(ASSETS / name))
    width = whole.shape[1] // 10
    return [whole[:, width * i:width * (i + 1)] for i in range(10)]


def sheet_cells(sheet):
    image = Image.open(ASSETS / f"{sheet}.png")
    frames = plistlib.loads((ASSETS / f"{sheet}.plist").read_bytes())["frames"]
    cells = []
    for name in sorted(frames, key=lambda name: name[-5]):
        frame = frames[name]
        x, y, w, h, left, top, *size = map(int, re.findall(r"\d+", frame["frame"] + frame["trim"] + frame["sourceSize"]))
        cell = Image.new("RGBA", size)
        cell.paste(image.crop((x, y, x + w, y + h)), (left, top))
        cells.append(alpha(cell))
    return cells


class DigitTest(unittest.TestCase):
    def test_every_face_spans_its_cell_all_but_a_clear_column_on_each_side(self):
        digits = [(name, strip_cells(name)) for name in STRIPS] + [(sheet, sheet_cells(sheet)) for sheet in SHEETS]
        for where, cells in digits:
            self.assertEqual(len(cells), 10, where)
            for figure, cell in enumerate(cells):
                with self.subTest(where, figure=figure):
                    width = cell.shape[1]
                    touched = numpy.flatnonzero(cell.max(axis=0) > 0)
                    self.assertGreater(touched[0], 0)
                    self.assertLess(touched[-1], width - 1)
                    inked = numpy.flatnonzero(cell.max(axis=0) > 128)
                    self.assertGreaterEqual(inked[-1] - inked[0] + 1, width - SLACK)
