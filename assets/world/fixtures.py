"""Things on the course that do no harm: boxes, the spring and the finish flag."""
import math

from draw import (CLAY, CORAL, GOLD, INK, PAPER, SKY, SLATE, TEAL, WHITE, box, centred_box, circle, flat, line, place,
                  polygon, solid, tube)
from kit.icons import coin, gem, gold_star
from kit.lights import sparkle
from pipeline.layout import node, sprite, sway
from pipeline.raster import FIT, TOP_LEFT

BOX = (85, 81)
# Where a box's layout has the middle of the hit box.
BOX_MIDDLE = (0, 16)
BEAT = 60
FLAG_FRAMES, FLAG_POSES = 14, 7


def build(out):
    for name, still, hue, emblem in (("obs_yellow", "treadBox", GOLD, coin()),
                                     ("obe_green", "treadBox_green", TEAL, gem())):
        sheet = out.sheet(name)
        sheet.picture(f"{name}/crate.png", BOX, crate(hue))
        sheet.picture(f"{name}/emblem.png", FIT, place(emblem, scale=0.72))
        sheet.picture(f"{name}/glint.png", FIT, sparkle(14))
        out.layout(f"{name}.csb", bouncing_box(name))
        out.picture(f"flyEffect/{still}.png", BOX, crate(hue) + place(emblem, scale=0.72))
    out.picture("flyEffect/plate.png", (84, 44), spring(), (42, 44))
    for frame in range(FLAG_FRAMES):
        # The picture is the goal's hit box, too tall to jump. It ends above the ground, so the flag hovers.
        out.sheet("resultUI/gameoverProp").picture(f"gameoverProp{frame + 1:02}.png", (140, 640),
                                                   finish_flag(frame % FLAG_POSES / FLAG_POSES), (18, 622))
    out.picture("bigBoard.png", (960, 48), planks(960, 48), TOP_LEFT)
    out.picture("newbie/platePng.png", (192, 36), planks(192, 36), TOP_LEFT)


def crate(hue):
    studs = flat("".join(circle(x, y, 2.8) for x in (-32, 32) for y in (-30, 29)), hue[2])
    well = solid(centred_box(56, 52, 12), (hue[2], PAPER[1], WHITE), 3, outline=2.5)
    return solid(centred_box(80, 76, 14), hue, 6, studs + well)


def bouncing_box(name):
    glint = {"scale": [(20, 0, "sineOut"), (34, 1, "sineIn"), (48, 0)], "rotation": [(20, 0), (48, 90)]}
    return node(sprite(f"{name}/crate.png", keys={"scale": sway(1, (1.04, 0.98), BEAT)}),
                sprite(f"{name}/emblem.png", keys={"scale": sway(0.92, 1.08, BEAT), "rotation": sway(-7, 7, BEAT)}),
                sprite(f"{name}/glint.png", at=(-26, 26), keys=glint), at=BOX_MIDDLE)


def spring():
    coil = tube("M-17 -8L17 -13L-17 -19L17 -25", SLATE[0], 4, 2.5)
    arrows = line("".join(f"M{x - 3} -37l5 4l-5 4" for x in (-13, 0, 13)), WHITE, 3)
    return (coil + solid(box(-30, -10, 60, 8.5, 4), SLATE, 2, outline=3)
            + solid(box(-39, -42, 78, 18, 9), SKY, 4, arrows))


def finish_flag(phase):
    columns, rows, cell = 6, 4, 18

    def corner(column, row):
        wave = math.sin(column * 1.1 - 2 * math.pi * phase) * min(column, 2.5) * 2.6
        return column * cell + 2, row * cell - 206 + wave

    def patch(left, top, right, bottom):
        return polygon([corner(x, top) for x in range(left, right + 1)]
                       + [corner(x, bottom) for x in range(right, left - 1, -1)])

    cloth = patch(0, 0, columns, rows)
    squares = "".join(patch(x, y, x + 1, y + 1) for x in range(columns) for y in range(rows) if (x + y) % 2)
    stripes = flat("".join(f"M-6 {y}l12 -9v13l-12 9Z" for y in range(-200, 0, 28)), CORAL[1])
    return (flat(cloth, WHITE) + flat(squares, INK) + line(cloth, INK, 3.5)
            + solid(box(-5.5, -214, 11, 210, 4), PAPER, 2, stripes, 3)
            + place(gold_star(), 0, -2, 0.55) + place(gold_star(), 0, -222, 0.55))


def planks(width, height):
    return "".join(solid(box(x + 1, 2, 94, height - 4, 7), CLAY, 6,
                         flat(circle(x + 13, height / 2, 3) + circle(x + 83, height / 2, 3), CLAY[2]))
                   for x in range(0, width, 96))
