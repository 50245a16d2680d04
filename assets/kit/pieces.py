"""The kit's sheet: all that `kit.ui` and `kit.effects` put into layouts."""
from draw import (CORAL, GOLD, LIME, NIGHT, ORANGE, PAPER, PINK, SKY, SLATE, TEAL, VIOLET, centred_box, circle, place,
                  solid, title)
from kit import faces
from kit.glyphs import GLYPHS
from kit.icons import ICONS, sized
from kit.lights import LIGHTS, add_lights

SHEET = "kit/kit"
HUES = {GOLD: "gold", LIME: "lime", CORAL: "coral", SKY: "sky", VIOLET: "violet", TEAL: "teal", PINK: "pink",
        ORANGE: "orange", SLATE: "slate", NIGHT: "night", PAPER: "paper"}
BUTTON_HEIGHTS = (44, 60, 84)
ROUND_SIZES = (48, 84)
ICON_SIZES = (44, 88)
GLYPH_SIZES = (32, 60)
RIBBON = (168, 80)
RIBBON_HUES = (CORAL, GOLD, SKY, LIME, VIOLET)


def build(out):
    sheet = out.sheet(SHEET)

    def piece(name, size, drawing):
        sheet.picture(f"kit/{name}.png", size, drawing, trim=False)

    for hue, name in HUES.items():
        for height in BUTTON_HEIGHTS:
            piece(f"button_{name}_{height}", (height, height), faces.button_face(height, height, hue))
        for diameter in ROUND_SIZES:
            piece(f"round_{name}_{diameter}", (diameter, diameter), faces.round_face(diameter, hue))
        piece(f"card_{name}", (60, 60), faces.card_face(60, 60, hue))
        piece(f"fill_{name}", (28, 20), faces.fill_face(28, 20, hue))
    for hue in RIBBON_HUES:
        piece(f"ribbon_{HUES[hue]}", RIBBON, faces.ribbon_face(*RIBBON, hue))
    for prefix, drawings, sizes in (("icon", ICONS, ICON_SIZES), ("glyph", GLYPHS, GLYPH_SIZES)):
        for name, drawing in drawings.items():
            for size in sizes:
                sheet.picture(f"kit/{prefix}_{name}_{size}.png", (size, size), sized(drawing, size))
    _surfaces(piece)
    add_lights(sheet, "kit/", *LIGHTS)


def _surfaces(piece):
    piece("window", (108, 108), faces.window_face(108, 108))
    piece("inset", (44, 44), faces.inset_face(44, 44))
    piece("pill", (40, 32), faces.inset_face(40, 32, opacity=0.72))
    piece("highlight", (72, 72), faces.highlight_face(72, 72))
    piece("highlight_won", (72, 72), faces.highlight_face(72, 72, LIME))
    piece("tab_on", (60, 56), faces.tab_face(60, 56, GOLD))
    piece("tab_off", (60, 56), faces.tab_face(60, 56, NIGHT))
    piece("track", (36, 28), faces.track_face(36, 28))
    piece("badge", (40, 34), solid(centred_box(36, 30, 15), CORAL, 3, outline=3))
    piece("toggle_on", (128, 60), _toggle(LIME, "ON", 1))
    piece("toggle_off", (128, 60), _toggle(NIGHT, "OFF", -1))
    piece("pedestal", (400, 84), faces.pedestal_face(400, 84))


def _toggle(hue, word, side):
    groove = solid(centred_box(120, 48, 24), (hue[2], hue[1], hue[1]), 5)
    return groove + title(word, -22 * side, 7, 22) + place(solid(circle(0, 0, 25), PAPER, 5), 35 * side)

# The menus' landscape goes on this far past the screen on each side, for windows of other shapes: to 21:9 beside and
# 5:4 above and below. Beyond that the game draws its outermost pixels on, so those are plain sky, town and grass.
BACKDROP_MARGIN = (320, 160)
