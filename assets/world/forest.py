"""The second landscape: an autumn wood in a golden haze, whose two middle strips hang from the top of the screen."""
import random

from draw import CREAM, GOLD, WHITE, box, circle, clip, fade, flat, glow, line, mix, oval, place
from kit.scenery import STRIP, SKY_SIZE, bush, hills, repeating, tree
from pipeline.raster import TOP_LEFT


def build(out):
    out.picture("tmx/scenebg.png", SKY_SIZE, glade(), TOP_LEFT)
    out.picture("tmx/scenebg_1.png", (STRIP, 150), canopy(STRIP, 70, "#f0a24c", 1), TOP_LEFT)
    out.picture("tmx/scenebg5.png", (STRIP // 2, 130), lanterns() + canopy(STRIP // 2, 16, "#e0743e", 2), TOP_LEFT)
    out.picture("tmx/scenebg3.png", (STRIP, 290), undergrowth(), TOP_LEFT)


def glade():
    dice = random.Random(6)
    air = fade(box(0, 0, *SKY_SIZE), "#ffc9a0", "#ffe4bc", "#fff4d4", "#f8d9aa")
    far = "".join(trunk(x + dice.uniform(-20, 20), dice.uniform(14, 22), "#f2ccaa", dice) for x in range(30, STRIP, 96))
    near = "".join(trunk(x + dice.uniform(-30, 30), dice.uniform(36, 52), "#dba784", dice)
                   for x in range(100, STRIP, 240))
    shafts = "".join(fade(f"M{x} 0h{w}l{200 + w} 560h{-2 * w}Z", (WHITE, 0.45), (CREAM, 0))
                     for x, w in ((120, 40), (230, 18), (560, 50)))
    motes = "".join(glow(dice.uniform(10, STRIP - 10), dice.uniform(150, 420), dice.uniform(4, 9), WHITE, 0.9)
                    for _ in range(22))
    leaves = "".join(place(flat(oval(0, 0, 7, 3.5), dice.choice(("#f59a4a", "#f2c65a", "#e8704a")), 0.8),
                           dice.uniform(10, STRIP - 10), dice.uniform(160, 440), turn=dice.uniform(0, 180)) for _ in range(18))
    return (air + repeating(far, STRIP) + hills(STRIP, 440, 24, "#f3c493", 3) + repeating(near, STRIP) + shafts + motes
            + leaves)


def trunk(x, width, colour, dice):
    fork, side, half = dice.uniform(190, 300), dice.choice((-1, 1)), width / 2
    return (flat(f"M{x - half} 0H{x + half}Q{x + half * 0.7} 380 {x + width} 640H{x - width}Q{x - half * 0.7} 380 {x - half} 0Z", colour)
            + line(f"M{x} {fork}q{side * 70} -40 {side * 84} {-fork}", colour, width * 0.4))


def canopy(width, depth, colour, seed):
    dice = random.Random(seed)
    tufts = [(x, depth + dice.uniform(-22, 22), dice.uniform(34, 50)) for x in range(0, width, 48)]
    mass = (box(-60, -60, width + 120, depth + 60)
            + "".join(circle(x + shift, y, r) for x, y, r in tufts for shift in (-width, 0, width)))
    leaves = "".join(place(flat(oval(0, 0, 10, 4.5), WHITE, 0.18), x + dice.uniform(-12, 12),
                           y + dice.uniform(-10, 14), turn=dice.uniform(20, 70))
                     for x, y, _ in tufts)
    return clip(mass, flat(mass, mix(colour, "#8a3b3b", 0.25)) + place(flat(mass, colour), -3, -10)
                + repeating(leaves, width))


def lanterns():
    def lantern(x, y):
        return (line(f"M{x} 0V{y - 10}", "#a8553a", 2.5) + glow(x, y, 24, GOLD[0]) + flat(oval(x, y, 9, 11), "#ffe9a0")
                + flat(box(x - 5, y - 14, 10, 5, 2), "#a8553a"))
    return line("M170 30Q250 150 340 30", "#c0603a", 4) + lantern(90, 104) + lantern(390, 90)


def undergrowth():
    """Round autumn trees in gold, amber and red, with toadstools among the bushes, as on the chapter's island."""
    dice = random.Random(9)
    crowns = ("#f8cc7a", "#f3a977", "#ee9580")
    trees = "".join(place(tree(dice.choice(crowns), "#b9805e"), x + dice.uniform(-20, 20), 132, dice.uniform(0.75, 1.1))
                    for x in range(20, STRIP, 80))
    bushes = "".join(place(bush("#e8a070"), x, 132 + dice.uniform(-6, 8), dice.uniform(1, 1.4))
                     for x in range(0, STRIP, 96))
    toadstools = "".join(place(toadstool(colour), x, 136, scale)
                         for x, scale, colour in ((150, 1, "#f0665a"), (196, 0.65, "#f0665a"), (640, 0.9, "#f5a93c")))
    return repeating(trees + toadstools + bushes, STRIP) + fade(box(0, 134, STRIP, 156), "#e8a070", "#b8695a")


def toadstool(colour):
    return (flat(box(-9, -66, 18, 70, 6), "#fbeedd")
            + flat("M-42 -60Q-38 -98 0 -98Q38 -98 42 -60Q0 -50 -42 -60Z", colour)
            + flat(oval(-18, -76, 7, 5) + oval(6, -86, 6, 4) + oval(22, -70, 6, 4.5), WHITE, 0.7))
