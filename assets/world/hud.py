"""The run's head-up display. The game places each piece, so the sizes here are what makes them line up."""
from PIL import Image

from draw import (CORAL, CREAM, GOLD, INK, LIME, NIGHT, ORANGE, PAPER, SKY, TEAL, VIOLET, WHITE, arc, box,
                  centred_box, circle,
                  fade, flat, line, place, polar, polygon, solid, title, twinkle)
from kit import effects, faces
from kit.glyphs import GLYPHS
from kit.icons import bolt, coin, flag, gold_star, heart, sized
from kit.lights import add_lights
from pipeline.raster import FIT, TOP_LEFT
from world.hazards import WIDEST_SCREEN

CONTROL = 124
# What is always on screen shares a sheet that every run loads, and so is drawn in few calls.
SHEET = "protect"


def build(out):
    for part in (_controls, _board, _counters, _power_gauge, _prop_offer, _skill_button, _count_down, _hurt_edges):
        part(out)
    out.picture("otherPng/saytips_bg.png", (244, 112), speech_bubble(), TOP_LEFT)
    # Stretched over each of the runner's hit boxes, which are never shown.
    out.image("AlbumArtSmall.jpg", Image.new("RGB", (8, 8), CORAL[1]))


def _controls(out):
    for name, hue, glyph in (("attMenu", CORAL, "burst"), ("jumpMenu", SKY, "up")):
        out.sheet(SHEET).picture(f"{name}.png", (CONTROL, CONTROL), faces.round_face(CONTROL - 6, hue, GLYPHS[glyph]))
        # The guide cuts its holes with the pressed picture, so that is a plain disc.
        pressed = (solid(circle(0, 0, CONTROL / 2 - 6), (hue[2], hue[2], hue[1]), 6, outline=4)
                   + place(sized(GLYPHS[glyph], 62), 0, 2))
        out.picture(f"{name}Lock.png", (CONTROL, CONTROL), pressed)
    out.picture("CD.png", (CONTROL - 12,) * 2, flat(circle(0, 0, CONTROL / 2 - 8), INK, 0.55))
    out.sheet(SHEET).picture("otherPng/pause.png", (84, 84), faces.round_face(70, VIOLET, GLYPHS["pause"]))


def _board(out):
    portrait = (solid(circle(47, 52, 44), GOLD, 5, outline=4)
                + solid(circle(47, 52, 37), (SKY[1], SKY[0], SKY[0]), 3, outline=2.5))
    out.sheet(SHEET).picture("taskBoardInGame.png", (232, 104), flat(box(46, 18, 184, 86, 18), INK, 0.7)
                             + portrait, TOP_LEFT)
    # As wide as it is so that the red numbers, centred on it, fall on the bar; the bar is pale for their sake.
    out.sheet(SHEET).picture("blood_icon.png", (178, 36), place(sized(heart(), 32), 15, 20), TOP_LEFT)
    out.sheet(SHEET).picture("blood_bg.png", (134, 22),
                             solid(box(-59, -10, 124, 20, 10), (PAPER[2], WHITE, WHITE), 2, outline=2))
    out.picture("blood_progress.png", (134, 22),
                solid(box(-58, -9, 122, 18, 9), ("#eaffc4", LIME[0], LIME[1]), 3, outline=0))
    out.sheet(SHEET).picture("taskTypeDone.png", (96, 36), place(faces.round_face(40, LIME, GLYPHS["check"]), 26, 1))


def _counters(out):
    out.sheet(SHEET).picture("otherPng/scoreBg.png", (244, 44), flat(box(-92, -21, 212, 42, 21), INK, 0.7))
    out.sheet(SHEET).picture("otherPng/score.png", (40, 40), place(sized(gold_star(), 36), -2))
    out.sheet(SHEET).picture("otherPng/distance.png", (40, 40), sized(flag(TEAL), 34))
    out.sheet(SHEET).picture("otherPng/unitScore.png", (40, 28), title("pts", -16, 6, 18, GOLD[0], "start"))
    out.sheet(SHEET).picture("otherPng/unitMile.png", (40, 28), title("m", -16, 6, 20, TEAL[0], "start"))


def _power_gauge(out):
    out.sheet(SHEET).picture("power_bar.png", (520, 60), place(faces.track_face(468, 36), 271, 22), TOP_LEFT)
    stripes = flat("".join(f"M{x} -13h12l-12 26h-12Z" for x in range(-210, 240, 30)), WHITE, 0.2)
    out.picture("power_progress.png", (458, 26), solid(centred_box(456, 26, 13), GOLD, 5, stripes, 0))
    out.sheet(SHEET).picture("power_icon.png", (54, 54), sized(coin(), 54))


def _prop_offer(out):
    out.picture("otherPng/propbgImg.png", (140, 150), faces.card_face(136, 150, GOLD) + faces.tile_face(84)
                + title("Tap!", 0, -46, 24))
    out.picture("otherPng/propCountTimebg.png", (96, 14), flat(centred_box(96, 14, 7), INK))
    out.picture("otherPng/propCountTimeImg.png", (96, 14), faces.fill_face(91, 9, LIME))
    out.picture("otherPng/propScanImg.png", (76, 76), line(arc(0, 0, 30, 0, 80), WHITE, 3.5, 0.9)
                + flat(twinkle(*polar(30, 84), 8), WHITE))


def _skill_button(out):
    out.picture("otherPng/skillIcon.png", (92, 92), faces.round_face(92, VIOLET, bolt()))
    out.picture("otherPng/skillMask.png", (92, 96), flat(circle(0, -2, 42), NIGHT[2], 0.72))
    add_lights(out.sheet("role/jiaosejingneng-het"), "skill/", "ring", "sparkle")
    # Frame 0 shows nothing: the timeline rests there while the skill cannot be used.
    out.layout("role/jiaosejingneng.csb", effects.ripple(150, GOLD[0], 50, picture="skill/ring.png"),
               effects.sparkles((120, 120), 4, GOLD[0], 60, 30, "skill/sparkle.png"))


def _count_down(out):
    ticks = "".join(place(line("M0 -100V-92", WHITE, 4, 0.5), turn=angle) for angle in range(0, 360, 30))
    out.picture("otherPng/contiuneGameScanBg.png", (256, 256),
                solid(circle(0, 0, 124), GOLD, 6, outline=4) + solid(circle(0, 0, 110), faces.PANEL, 7, ticks, 3))
    trail = "".join(flat(polygon([(0, 0), polar(107, 270), *(polar(107, 270 - k) for k in range(2, reach + 1, 2))]),
                         WHITE, 0.04)
                    for reach in range(4, 50, 4))
    out.picture("otherPng/contiuneGameScan.png", (110, 170), trail + line("M-3 0H-105", GOLD[0], 4), (110, 85))
    for number, hue in ((1, LIME), (2, GOLD), (3, ORANGE)):
        out.picture(f"otherPng/continueScaleN{number}.png", FIT, title(str(number), 0, 48, 150, hue))


def _hurt_edges(out):
    red = ((CORAL[2], 0.9), (CORAL[1], 0.3), (CORAL[1], 0))
    out.picture("otherPng/hurtheng.png", (WIDEST_SCREEN, 48), fade(centred_box(WIDEST_SCREEN, 48), *red))
    out.picture("otherPng/hurtshu.png", (64, 640), fade(centred_box(64, 640), *red, across=True))


def speech_bubble():
    """Dark, because the words on it are white."""
    shape = box(5, 6, 234, 78, 20) + "M30 70H66L18 106Z"
    return line(shape, INK, 10) + line(shape, CREAM, 5) + flat(shape, faces.PANEL[1])
