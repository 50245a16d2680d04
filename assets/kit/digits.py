"""Digits: the five sets of frames that number sprites use, and the strips behind digit labels."""
from draw import CORAL, GOLD, INK, SKY, WHITE, fade, flat, lettering, line, place, stretch, text_width, tube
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
    "UI/pic_unlock_num.png": ((17, 18), GOLD),
    "UI/pic_xunbao_num.png": ((34, 42), GOLD),
    "UI/pic_place_num.png": ((34, 42), GOLD),
    "otherPng/scoreNum.png": ((16, 21), PLAIN),
    "otherPng/mileNum.png": ((16, 20), PLAIN),
    "otherPng/runNum.png": ((37, 37), GOLD),
    "otherPng/delhp.png": ((43, 56), CORAL),
}


def build(out):
    for prefix, (sheet, cell, hue) in SETS.items():
        for character in DIGITS:
            out.sheet(sheet).picture(f"{prefix}_{character}.png", cell, digit(character, cell, hue))
    for name, ((w, h), hue) in STRIPS.items():
        row = "".join(place(digit(character, (w, h), hue), w * (i + 0.5), h / 2) for i, character in enumerate(DIGITS))
        out.picture(name, (w * len(DIGITS), h), row, TOP_LEFT)
    out.picture("xxxx.png", (22, 22), tube("M-5 -5L5 5M5 -5L-5 5", WHITE, 4.5, 2.8))
    out.picture("otherPng/plus.png", (34, 34), place(tube("M0 -8V8M-8 0H8", GOLD[1], 7, 3.5), -3))
    out.picture("otherPng/hp_del.png", (36, 24), tube("M-8 0H8", CORAL[1], 9, 4.5))


def digit(character, cell, hue):
    """Fills the cell as well as it can, so that a number's digits stand close together."""
    w, h = cell
    ink = max(1.7, h * 0.075)
    drop = ink * 0.5
    size = (h - 2 * ink - drop - 1) / 0.75
    path = lettering(character, 0, size * 0.35 - drop / 2, size)
    widen = min(1.2, (w - 2 * ink) / (text_width("0", size) * 0.97))
    outline = line(path, INK, 2 * ink) + flat(path, INK)
    return stretch(place(outline, 0, drop) + outline + fade(path, hue[0], hue[1], hue[1]), widen, 1)
