"""Words in pictures. They are drawn from the fonts' own outlines, so no font setting of the machine changes them."""
from functools import cache

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from PIL import ImageFont

from draw.paint import fade, flat, line, place
from draw.palette import CREAM, INK, WHITE

TITLE_FACE = "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"
TEXT_FACE = "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf"
FALLBACK_FACE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

_MEASURED_AT = 1000
_ANCHORS = {"start": 0, "middle": 0.5, "end": 1}


@cache
def _open(face):
    font = TTFont(face)
    return font.getGlyphSet(), font.getBestCmap(), font["head"].unitsPerEm, ImageFont.truetype(face, _MEASURED_AT)


def text_width(words, size, face=TITLE_FACE):
    return _open(face)[3].getlength(words, features=["-liga"]) * size / _MEASURED_AT


def fitting_size(words, size, width, face=TITLE_FACE):
    """The size, or a smaller one at which the words are no wider than `width`."""
    return min(size, width / text_width(words, 1, face))


def ink_span(letter, size, face=TITLE_FACE):
    """Where a letter's ink begins and ends, from the middle of its advance: as `lettering` centres it."""
    glyphs, names, units, _ = _open(face)
    glyph = glyphs[names[ord(letter)]]
    bounds = BoundsPen(glyphs)
    glyph.draw(bounds)
    left, _, right, _ = bounds.bounds
    return (left - glyph.width / 2) * size / units, (right - glyph.width / 2) * size / units


def lettering(words, x, y, size, anchor="middle", face=TITLE_FACE):
    """The words' outline, standing on the baseline y. Capitals are about 0.7 of the size high."""
    glyphs, names, units, _ = _open(face)
    left = x - text_width(words, size, face) * _ANCHORS[anchor]
    pen = SVGPathPen(glyphs, lambda number: f"{number:.2f}")
    for i, letter in enumerate(words):
        start = left + text_width(words[:i + 1], size, face) - text_width(letter, size, face)
        glyphs[names[ord(letter)]].draw(TransformPen(pen, (size / units, 0, 0, -size / units, start, y)))
    return pen.getCommands()


def title(words, x, y, size, colour=WHITE, anchor="middle"):
    """Inked display lettering, in one colour or shaded in a hue."""
    path = lettering(words, x, y, size, anchor)
    rim = min(size * 0.2, 5 + size * 0.1)
    ink = line(path, INK, rim) + flat(path, INK)
    face = flat(path, colour) if isinstance(colour, str) else fade(path, colour[0], colour[0], colour[1], colour[1])
    return place(ink, 0, rim * 0.35) + ink + face


def prose(words, x, y, size, colour=CREAM, anchor="start"):
    return flat(lettering(words, x, y, size, anchor, TEXT_FACE), colour)
