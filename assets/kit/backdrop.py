"""The landscape behind the menus, and the petals that drift over it."""
import random

from draw import CORAL, CREAM, GOLD, PINK, TEAL, WHITE, box, circle, fade, faint, flat, glow, line, mix, place, polar
from kit.lights import ray_fan
from kit.pieces import BACKDROP_MARGIN
from kit.scenery import balloon, bush, clouds, crest, hills, repeating, town, tree
from pipeline.raster import TOP_LEFT

WIDTH, HEIGHT = 1280, 720
MARGIN = BACKDROP_MARGIN
PETAL_COLOURS = (PINK[1], PINK[0], CORAL[0], "#ffb3d4", WHITE, GOLD[0])


def build(out):
    out.picture("TitleSceneBg.png", (WIDTH + 2 * MARGIN[0], HEIGHT + 2 * MARGIN[1]), place(menu_landscape(), *MARGIN),
                TOP_LEFT)
    for number, colour in enumerate(PETAL_COLOURS):
        out.picture(f"petal/Petal{number:02}.png", (44, 44), place(petal(colour), turn=55 * number))


def petal(colour):
    return (fade("M0 19Q-19 2 -11 -13Q-6 -20 0 -12Q6 -20 11 -13Q19 2 0 19Z", mix(colour, WHITE, 0.4), colour)
            + line("M0 14V-2", mix(colour, PINK[2], 0.4), 1.5, 0.6))


def menu_landscape():
    """The screen from its top left, with the margins around it."""
    left, right, top = -MARGIN[0], WIDTH + MARGIN[0], -MARGIN[1]
    sky = (fade(box(left, top, right - left, MARGIN[1]), "#2f95f2", "#45b0ff")
           + fade(box(left, 0, right - left, 620), "#45b0ff", "#9fe0ff", "#ffeed6", "#ffd3c2")
           + glow(900, 380, 420, CREAM) + place(faint(ray_fan(760, count=16), 0.2), 900, 400)
           + clouds(((130, 200, 1.1, 0.9), (560, 140, 0.7, 0.7), (1110, 220, 1.25, 0.9), (790, 270, 0.5, 0.6),
                     (-170, 90, 0.9, 0.8), (1440, 60, 1.0, 0.85), (380, -70, 0.8, 0.7), (1000, -40, 0.6, 0.6)))
           + place(faint(balloon(CORAL[0], CREAM), 0.9), 360, 210, 0.9)
           + place(faint(balloon(TEAL[0], WHITE), 0.8), 1230, 120, 0.6))
    # The town and the hills repeat after the screen's width, so they go on seamlessly into the margins.
    city = repeating(town(WIDTH, 570, 230, "#b4c7f4", WHITE, 3) + town(WIDTH, 630, 190, "#92a3e5", GOLD[0], 8, "#8490dc"),
                     WIDTH)
    trees = "".join(place(tree(leaves, "#7d8fa8"), x, crest(x, WIDTH, 610, 34, 1) + 6, scale) for x, scale, leaves in (
        (-250, 0.9, "#7fd6b2"), (-130, 1.0, "#f7b6d6"), (40, 1.1, "#f7b6d6"), (128, 0.75, "#7fd6b2"),
        (520, 0.7, "#7fd6b2"), (585, 0.55, "#f7b6d6"), (1160, 0.8, "#7fd6b2"), (1245, 1.15, "#f7b6d6"),
        (1400, 0.8, "#7fd6b2"), (1520, 1.05, "#f7b6d6")))
    bushes = "".join(place(bush("#3c9f8e"), x, 722, scale) for x, scale in (
        (-280, 1.4), (-120, 1.2), (30, 1.7), (140, 1.1), (1150, 1.2), (1260, 1.8), (1420, 1.1), (1560, 1.5)))
    return (flat(box(left, top, right - left, HEIGHT + 2 * MARGIN[1]), "#4db39b") + sky + city + trees
            + repeating(hills(WIDTH, 610, 34, "#72ccae", 1, rim="#8cdbb8"), WIDTH)
            + repeating(hills(WIDTH, 676, 30, "#4db39b", 4, rim="#60c2a4"), WIDTH) + _flowers(left, right) + bushes)


def _flowers(left, right):
    dice = random.Random(5)
    bloom = "".join(circle(*polar(4, angle), 3) for angle in range(0, 360, 72))
    # A meadow down to the lower margin's last rows, which stay plain grass.
    return "".join(place(flat(bloom, dice.choice((WHITE, PINK[0], GOLD[0])), 0.8) + flat(circle(0, 0, 2), GOLD[1]),
                         x + dice.uniform(0, 40), dice.uniform(low, low + 40), dice.uniform(0.6, 1.1))
                   for low in (672, 740, 800) for x in range(left, right, 48 if low == 672 else 64))
