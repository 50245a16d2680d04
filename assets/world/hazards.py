"""Spikes, the deadly bar, missiles and their warning."""
import random

from draw import (CORAL, GOLD, INK, NIGHT, ORANGE, PINK, SLATE, WHITE, arc, box, centred_box, circle, eye, fade, flat,
                  glow,
                  line, mirror, oval, place, solid, star, stretch, twinkle)
from kit.glyphs import GLYPHS
from pipeline.raster import TOP_LEFT

# Wide enough for a 21:9 window.
WIDEST_SCREEN = 1500
WARNING_HEIGHT = 52


def build(out):
    for frame in range(4):
        # The lowest tenth of the picture lies in the ground.
        out.sheet("hinderPlist").picture(f"hinder_{frame + 1}.png", (80, 64), spikes(frame), (40, 57))
    for frame in range(3):
        out.sheet("resultUI/deadProp").picture(f"deadProp{frame + 1}.png", (128, 48), deadly_bar(frame))
    out.picture("otherPng/missile.png", (134, 85), missile())
    out.picture("otherPng/warhead.png", (60, 96), line(arc(34, 0, 54, 222, 318), GOLD[0], 9, 0.45)
                + line(arc(34, 0, 54, 232, 308), WHITE, 4))
    out.picture("otherPng/missileFire.png", (96, 48), exhaust())
    out.picture("otherPng/fireWarnning.png", (WIDEST_SCREEN, WARNING_HEIGHT), warning_strip(), TOP_LEFT)
    out.picture("otherPng/warnning.png", (180, WARNING_HEIGHT),
                fade(box(-90, -18, 180, 36, 18), (WHITE, 0.8), (GOLD[0], 0), across=True))


def spikes(frame):
    """The frames after the first send a glint across the points."""
    points = ((-24, -40), (24, -40), (0, -53))
    blades = "".join(solid(f"M{x - 13} -8L{x} {tip}L{x + 13} -8Z", SLATE, 4,
                           flat(box(x - 13, tip, 26, 15), CORAL[1])
                           + flat(f"M{x} {tip}l13 {-8 - tip}h-10Z", INK, 0.18), 3.2)
                     for x, tip in points)
    stripes = flat("".join(f"M{x} -14h8l-9 20h-8Z" for x in range(-26, 44, 16)), INK, 0.85)
    glint = flat(("", twinkle(-24, -32, 9), twinkle(0, -44, 12), twinkle(24, -32, 5))[frame], WHITE)
    return blades + solid(box(-38, -12, 76, 17, 6), GOLD, 3, stripes, 3.2) + glint


def deadly_bar(frame):
    dice = random.Random(frame)
    bolt = "M-36 0" + "".join(f"L{x} {dice.uniform(5, 12) * (-1) ** (i + frame)}"
                              for i, x in enumerate(range(-24, 30, 12))) + "L36 0"
    cap = place(solid(star(0, 0, 21, 13, 8), CORAL, 3, outline=3) + solid(circle(0, 0, 8.5), NIGHT, 2, outline=2.5)
                + flat(circle(0, 0, 3.5), GOLD[0]), 41, 0, turn=15 * frame)
    return (stretch(glow(0, 0, 24, PINK[1], 0.9), 2.2, 1) + line(bolt, INK, 11) + line(bolt, PINK[1], 7)
            + line(bolt, WHITE, 3)
            + cap + mirror(cap))


def missile():
    fin = solid("M18 -20Q34 -40 58 -39L50 -14Z", CORAL, 3)
    teeth = flat("M-50 8l5 9l5 -8l5 9l5 -9l5 9l5 -10l5 7l4 -9Z", WHITE)
    grin = solid("M-52 8Q-28 12 -8 5Q-14 22 -32 21Q-46 19 -52 8Z", (INK,) * 3, 0, teeth, 2.5)
    paint = flat(box(-66, -32, 66, 64), CORAL[1]) + flat(oval(-20, 32, 50, 10), CORAL[2]) + line("M0 -30V30", INK, 3)
    bands = flat(box(22, -30, 10, 60), GOLD[1]) + line("M-38 -19Q-20 -24 14 -22", WHITE, 3.5, 0.6)
    hull = solid("M-64 0Q-52 -29 -6 -29H30Q48 -26 50 -16V16Q48 26 30 29H-6Q-52 29 -64 0Z", NIGHT, 7, paint + bands)
    glare = solid(oval(-27, -7, 9, 9), (WHITE,) * 3, 0, eye(-30, -6, 5.5), 2.5) + line("M-41 -10L-17 -19", INK, 5)
    return fin + stretch(fin, 1, -1) + solid(box(44, -13, 18, 26, 5), SLATE, 3) + hull + grin + glare


def exhaust():
    tongue = "M-30 -13Q-8 -26 18 -14L8 -9Q28 -8 46 0Q28 8 10 9L18 15Q-8 26 -30 13Z"
    return flat(tongue, ORANGE[1]) + place(flat(tongue, GOLD[1]), -9, 0, 0.7) + place(flat(tongue, WHITE), -18, 0, 0.4)


def warning_strip():
    middle = WARNING_HEIGHT / 2
    red = [(CORAL[1], opacity) for opacity in (0.12, 0.45, 0.55, 0.55)]
    band = fade(box(0, middle - 18, WIDEST_SCREEN, 36), *red, across=True)
    edges = line(f"M0 {middle - 18}H{WIDEST_SCREEN}M0 {middle + 18}H{WIDEST_SCREEN}", CORAL[1], 3, 0.8)
    arrows = line("".join(f"M{x + 9} {middle - 9}l-9 9l9 9" for x in range(40, WIDEST_SCREEN, 60)), WHITE, 5, 0.7)
    sign = solid(centred_box(46, 46, 14), CORAL, 4) + place(GLYPHS["alert"], scale=0.6)
    return band + edges + arrows + place(sign, 915, middle)
