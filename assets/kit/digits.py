"""Digits: the five sets of frames that number sprites use, and the strips behind digit labels."""
import math

from draw import CORAL, GOLD, INK, SKY, WHITE, box, clip, fade, flat, ink_span, lettering, line, place, stretch, tube
from draw.text import TEXT_FACE
from pipeline.raster import TOP_LEFT

DIGITS = "0123456789"
PLAIN = (WHITE,) * 3
# Frame prefix: sheet, cell and hue.
SETS = {
    "A": ("number/num_1", (29, 42), SKY),
    "b": ("number/num_2", (38, 54), GOLD),
    "c": ("number/num_3", (26, 38), PLAIN),
    "d": ("number/buy_num", (17, 24), GOLD),
    "e": ("number/num_4", (19, 27), PLAIN),
}
STRIPS = {
    "UI/chapternum.png": ((34, 41), PLAIN),
    "UI/pic_xunbao_num.png": ((34, 42), GOLD),
    "UI/pic_place_num.png": ((34, 42), GOLD),
    "otherPng/scoreNum.png": ((16, 21), PLAIN),
    "otherPng/mileNum.png": ((16, 20), PLAIN),
    "otherPng/runNum.png": ((37, 37), GOLD),
    "otherPng/delhp.png": ((43, 56), CORAL),
}
# Counts that stand inside a sentence: its own face and size, a cell as high as its figures.
SENTENCE_STRIPS = {"UI/pic_unlock_num.png": ((17, 18), 24, GOLD[0])}


def build(out):
    for prefix, (sheet, cell, hue) in SETS.items():
        for character in DIGITS:
            out.sheet(sheet).picture(f"{prefix}_{character}.png", cell, digit(character, cell, hue))
    for name, ((w, h), hue, *rim) in STRIPS.items():
        row = "".join(place(digit(character, (w, h), hue, *rim), w * (i + 0.5), h / 2) for i, character in enumerate(DIGITS))
        out.picture(name, (w * len(DIGITS), h), row, TOP_LEFT)
    for name, ((w, h), size, colour) in SENTENCE_STRIPS.items():
        row = "".join(place(sentence_digit(character, (w, h), size, colour), w * (i + 0.5), h / 2) for i, character in enumerate(DIGITS))
        out.picture(name, (w * len(DIGITS), h), row, TOP_LEFT)
    out.picture("xxxx.png", (22, 22), tube("M-5 -5L5 5M5 -5L-5 5", WHITE, 4.5, 2.8))
    out.picture("otherPng/plus.png", (34, 34), place(tube("M0 -8V8M-8 0H8", GOLD[1], 7, 3.5), -3))
    out.picture("otherPng/hp_del.png", (36, 24), tube("M-8 0H8", CORAL[1], 9, 4.5))


def digit(character, cell, hue, rim=None):
    """Fills the cell's width with the face, so that a number's digits stand close together.

    Each keeps a pixel clear of either side, so that no cell of a strip shows a sliver of its neighbour's ink. The
    rim is thin, since on a dark bar it merges with the bar and what shows between two digits is mostly rim.
    """
    w, h = cell
    ink = rim or max(1.1, h * 0.06)
    drop = ink * 0.5
    size = (h - 2 * ink - drop - 1) / 0.75
    baseline = size * 0.35 - drop / 2
    if character == "1":
        path, left, right = _one(baseline, size), -ONE_WIDTH * size / 2, ONE_WIDTH * size / 2
    else:
        path = lettering(character, 0, baseline, size)
        left, right = ink_span(character, size)
    # Narrow figures widen as far as the widest, so that a "3" or an "8" leaves no wider gap than a "0".
    widen = min(1.35, (w - 2) / (right - left + 2 * ink))
    outline = line(path, INK, 2 * ink) + flat(path, INK)
    inside = box(1 - w / 2, -h / 2, w - 2, h)
    face = place(outline, 0, drop) + outline + fade(path, hue[0], hue[1], hue[1])
    return clip(inside, stretch(place(face, -(left + right) / 2), widen, 1))


def sentence_digit(character, cell, size, colour):
    """A figure of the sentence font on the cell's foot, as wide as the cell but for a pixel clear of either side.

    So the figures of a count stand as close as the letters of a word, and one figure alone leaves as little room
    about it as its cell allows.
    """
    w, h = cell
    path = lettering(character, 0, 0, size, face=TEXT_FACE)
    left, right = ink_span(character, size, TEXT_FACE)
    if character == "1":
        path, left, right = _footed_one(path, size, w - 2)
    widen = (w - 2) / (right - left)
    figure = stretch(place(flat(path, colour), -(left + right) / 2), widen, 1)
    return clip(box(1 - w / 2, -h / 2, w - 2, h), place(figure, 0, h / 2 - 0.2))


def _footed_one(path, size, width):
    """The face's one, stood on a foot of its own stroke, as wide as the other figures: bare, it is half as wide, and
    a gap opens after it in "12"."""
    stem_left, stem_right = ink_span("l", size, TEXT_FACE)
    r = (stem_right - stem_left) / 2
    middle = ink_span("1", size, TEXT_FACE)[1] - r
    foot = _capsule((middle - width / 2 + r, -r), (middle + width / 2 - r, -r), r)
    return path + foot, middle - width / 2, middle + width / 2


# The one's width, foot to foot, as a share of the size.
ONE_WIDTH = 0.73


def _one(baseline, size):
    """A "1" as wide as a "0": the face's own one is so narrow that a gap opens after it in "10" or "18"."""
    def at(x, y):
        return x * size, baseline - y * size
    return (_capsule(at(-0.27, 0.095), at(0.27, 0.095), 0.095 * size)
            + _capsule(at(0.05, 0.12), at(0.05, 0.6), 0.105 * size)
            + _capsule(at(0.03, 0.6), at(-0.2, 0.49), 0.095 * size))


def _capsule(start, end, r):
    """A bar with round ends from one point to another, wound like the face's own outlines."""
    (x1, y1), (x2, y2) = start, end
    length = math.hypot(x2 - x1, y2 - y1)
    nx, ny = (y1 - y2) / length * r, (x2 - x1) / length * r
    turn = f"A{r:.2f} {r:.2f} 0 0 0"
    return (f"M{x1 + nx:.2f} {y1 + ny:.2f}L{x2 + nx:.2f} {y2 + ny:.2f}{turn} {x2 - nx:.2f} {y2 - ny:.2f}"
            f"L{x1 - nx:.2f} {y1 - ny:.2f}{turn} {x1 + nx:.2f} {y1 + ny:.2f}Z")
