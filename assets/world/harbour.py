"""The first landscape: a harbour town at sunset, its works smoking along the shore. Every strip is 960 wide and repeats."""
import random

from draw import CREAM, GOLD, WHITE, box, circle, fade, flat, glow, line, oval, place, polygon, star, twinkle
from kit.scenery import STRIP, SKY_SIZE, clouds, hills, repeating, town_strip
from pipeline.raster import TOP_LEFT

BRIDGE_HEIGHT = 330
# How far below the top of the bridge's picture the game hangs its lights, one every 50 pixels.
LIGHT_DROPS = (50, 45, 40, 35, 30, 25, 20, 15, 13, 12, 13, 13, 13, 18, 23, 28, 33, 38, 44)


def build(out):
    out.picture("tmx/bg_house.png", SKY_SIZE, skyline(), TOP_LEFT)
    out.picture("tmx/bridge.png", (STRIP, BRIDGE_HEIGHT), repeating(bridge("#b892dc"), STRIP), TOP_LEFT)
    out.picture("tmx/bottom_house.png", (STRIP, 232), town_strip(232, 196, "#9078cf", GOLD[0], 21, "#7f68c4"), TOP_LEFT)
    out.picture("plane.png", (150, 72), airship())
    # Each light's lamp is at the anchor that the game gives it.
    lights = {"light_towerL1": ((150, 150), beam(160, 45), (18, 132)),
              "light_towerR1": ((150, 150), beam(155, -45), (127, 127)),
              "light_bridge": ((30, 24), glow(0, 0, 5, GOLD[0], 1) + flat(twinkle(0, 0, 4.5), WHITE), (4.5, 19))}
    for name, light in lights.items():
        out.sheet("bg_light").picture(f"tmx/{name}.png", *light)


def skyline():
    dice = random.Random(2)
    stars = "".join(flat(twinkle(dice.uniform(8, STRIP - 8), dice.uniform(8, 150), dice.uniform(2, 5)), WHITE, 0.7)
                    for _ in range(26))
    sky = fade(box(0, 0, STRIP, 480), "#8f8cf0", "#d6a5ee", "#ffc0c8", "#ffe2b0")
    sun = glow(270, 350, 260, CREAM) + flat(circle(270, 350, 62), "#fff6d0")
    wisps = clouds(((130, 170, 0.9, 0.6), (470, 110, 0.6, 0.5), (850, 220, 0.95, 0.6)), "#ffe6ee", "#f7bcd8")
    ripples = "".join(flat(box(dice.uniform(0, STRIP - 80), y, dice.uniform(30, 80), 3, 1.5), CREAM, 0.5)
                      for y in range(490, 640, 6))
    return (flat(box(0, 0, *SKY_SIZE), "#ffe2b0") + sky + stars + sun + wisps + hills(STRIP, 440, 34, "#eebbd8", 2)
            + works("#c4a2e2") + tower("#b48fdc")
            + town_strip(480, 170, "#d3abe0", CREAM, 4) + fade(box(0, 480, STRIP, 160), "#f3bfd2", "#a595e6") + ripples)


def works(colour):
    """Chimneys with their smoke and a great cog wheel behind the houses: the town's works."""
    stacks = "".join(flat(f"M{x - 11} 480L{x - 8} {top}H{x + 8}L{x + 11} 480Z", colour)
                     + flat(box(x - 9, top + 14, 18, 7), "#d9bdee") for x, top in ((92, 250), (128, 290), (860, 270)))
    smoke = "".join(flat(circle(x + 14 * i, top - 18 - 22 * i, 12 + 5 * i), "#fff0f6", 0.55 - 0.12 * i)
                    for x, top in ((92, 250), (128, 290), (860, 270)) for i in range(3))
    wheel = place(flat(star(0, 0, 66, 54, 12), colour) + flat(circle(0, 0, 20), "#d6a5ee"), 470, 330)
    return smoke + stacks + wheel


def tower(colour):
    """Its lamps are at (650, 110), (690, 90) and (680, 170)."""
    shaft = "M662 120H678Q682 340 722 480H618Q658 340 662 120Z" + box(667, 40, 6, 60, 3)
    decks = oval(670, 102, 30, 22) + box(636, 106, 68, 9, 4) + box(650, 166, 40, 12, 5) + box(640, 290, 60, 12, 5)
    panes = "".join(box(x, 93, 7, 9, 3) for x in range(651, 690, 10))
    return flat(shaft, colour) + flat(decks, colour) + flat(panes, GOLD[0]) + flat(circle(670, 40, 5), CREAM)


def bridge(colour):
    deck = 128
    chord = [(50 * i, drop + 4) for i, drop in enumerate(LIGHT_DROPS)] + [(STRIP, LIGHT_DROPS[0] + 4)]
    hangers = "".join(f"M{x} {y}V{deck}" for x, y in chord[:-1])
    arches = "".join(f"M{x} {deck}h240V400h-18V{deck + 110}a102 84 0 0 0 -204 0V400h-18Z" for x in range(0, STRIP, 240))
    return (line(hangers, colour, 2.5, 0.8) + line(polygon(chord)[:-1], colour, 7) + flat(arches, colour)
            + flat(box(-2, deck - 4, STRIP + 4, 9), "#cfaeea"))


def beam(length, turn):
    return place(fade(f"M0 0L-20 {-length}H20Z", (CREAM, 0), (CREAM, 0.7)), turn=turn) + glow(0, 0, 10, WHITE, 1)


def airship():
    fins = flat("M-44 0L-70 -24H-54L-30 -8ZM-44 -8L-70 16H-54L-30 0Z", "#f59fb8")
    return (fins + line("M-8 16V24M22 16V24", "#b48ad0", 2) + flat(box(-14, 22, 42, 11, 5), "#b48ad0")
            + flat(oval(4, -5, 64, 25), "#fff0f0")
            + flat(oval(4, -5, 64, 9), "#ffb9c8") + flat("".join(circle(x, 27, 2.2) for x in (-4, 7, 18)), GOLD[0]))
