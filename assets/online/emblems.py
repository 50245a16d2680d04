"""What all the online screens share: place medals, ladder-level badges and the stadium behind them."""
import random

from draw import (CLAY, CORAL, CREAM, GOLD, LIME, PINK, SKY, SLATE, TEAL, WHITE, box, circle, fade,
                  flat, glow, line, mirror, mix, oval, place, polar, polygon, solid, star, title, twinkle)
from kit.icons import crown, gem
from kit.pieces import BACKDROP_MARGIN
from pipeline.layout import node, sprite
from pipeline.raster import TOP_LEFT

SHEET = "Rank/rank_pics"
STADIUM = "Rank/tianti_bg/pic_tianti_bg.png"
WIDTH, HEIGHT = 1280, 720
MARGIN = BACKDROP_MARGIN
# The stands, sky and track that lie past the screen's edges, for wider and taller windows: a strip beside each side of
# the screen-sized stadium and one above and below it, so that no picture holds the middle a second time. Each has
# its top left on the screen, y down, and its size.
STADIUM_MARGINS = {
    "Rank/tianti_bg/pic_tianti_bg_left.png": ((-MARGIN[0], -MARGIN[1]), (MARGIN[0], HEIGHT + 2 * MARGIN[1])),
    "Rank/tianti_bg/pic_tianti_bg_right.png": ((WIDTH, -MARGIN[1]), (MARGIN[0], HEIGHT + 2 * MARGIN[1])),
    "Rank/tianti_bg/pic_tianti_bg_top.png": ((0, -MARGIN[1]), (WIDTH, MARGIN[1])),
    "Rank/tianti_bg/pic_tianti_bg_bottom.png": ((0, HEIGHT), (WIDTH, MARGIN[1])),
}
MEDAL, BADGE = (72, 84), (96, 96)
PARTY = (CORAL, GOLD, TEAL, PINK, SKY, LIME)


def build(out):
    sheet = out.sheet(SHEET)
    for number, (metal, strap) in enumerate(((GOLD, CORAL), (SLATE, SKY), (CLAY, TEAL)), 1):
        sheet.picture(f"pic_tianti_no{number}.png", MEDAL, medal(number, metal, strap))
    for level in range(1, 7):
        sheet.picture(f"tt_icon{level}.png", BADGE, ladder_badge(level))
    out.picture(STADIUM, (WIDTH, HEIGHT), stadium(), TOP_LEFT)
    for picture, ((left, top), size) in STADIUM_MARGINS.items():
        out.picture(picture, size, stadium(), (-left, -top))


def stadium_margins():
    """The stadium around the screen, for a layout to put behind its screen-sized one."""
    return node(*(sprite(picture, at=(left + width // 2, HEIGHT - top - height // 2), reaches_edges=True)
                  for picture, ((left, top), (width, height)) in STADIUM_MARGINS.items()))


def medal(number, metal, strap):
    tail = solid("M2 10L20 6L29 34L18 30L11 39Z", strap, 2, outline=3)
    rosette = solid(star(0, -8, 31, 27, 14), metal, 3, outline=3)
    return tail + mirror(tail) + rosette + line(circle(0, -8, 20.5), metal[2], 2.5) + title(str(number), 0, 2, 32)


def _wings(feathers, hue):
    feather = solid("M0 -6Q20 -10 30 -1Q18 9 0 6Z", hue, 2, outline=2.5)
    wing = "".join(place(feather, 16, 10 - 7 * i, 1, 14 - 26 * i) for i in range(feathers))
    return wing + mirror(wing)


def ladder_badge(level):
    """Each level has an outline of its own, grander than the last."""
    shield = "M0 -30Q12 -23 27 -23Q29 18 0 34Q-29 18 -27 -23Q-12 -23 0 -30Z"
    hexagon = polygon(polar(33, angle) for angle in range(0, 360, 60))
    behind, outline, hue, above = (
        ("", circle(0, 0, 29), CLAY, ""),
        ("", shield, SLATE, ""),
        (_wings(1, SLATE), hexagon, GOLD, ""),
        (_wings(2, SLATE), shield, TEAL, ""),
        (_wings(3, GOLD), star(0, 0, 34, 27, 8), SKY, place(gem(PINK), 0, -34, 0.42)),
        (_wings(3, GOLD), shield, CORAL, place(crown(GOLD, SKY), 0, -32, 0.62)),
    )[level - 1]
    face = solid(outline, hue, 4, place(flat(outline, hue[2], 0.55), scale=0.72)) + title(str(level), 0, 12, 34)
    return place(behind + face + above, 0, 4 if above else 0)


def _stands(dice):
    """Three curved tiers, each with its crowd, paler toward the back. The bowl goes on rising past the screen's sides."""
    left, right = -MARGIN[0], WIDTH + MARGIN[0]
    tiers = ""
    for floor, wall in ((400, "#8f7fe0"), (462, "#7a66d6"), (528, "#6750c4")):
        def rail(x):
            return floor - 90 * ((x - 640) / 640) ** 2

        fans = [(x + dice.uniform(-4, 4), rail(x) - dice.uniform(8, 16), mix(dice.choice(PARTY)[0], wall, 0.55))
                for x in range(left - 26, right + 26, 26)]
        tiers += "".join(flat(circle(x, y - 10, 8) + oval(x, y + 12, 12, 16), colour) for x, y, colour in fans)
        # The rail's parabola from one margin to the other, as one quadratic curve.
        ends, bend = rail(left), 2 * rail(640) - rail(left)
        edge = f"M{left} {ends}Q640 {bend} {right} {ends}"
        tiers += flat(edge + f"V{HEIGHT + MARGIN[1]}H{left}Z", wall) + line(edge, mix(wall, WHITE, 0.3), 7)
    return tiers


def _floodlight(x, lean):
    beam = fade("M-34 0H34L190 520H-190Z", (CREAM, 0.34), (CREAM, 0))
    lamps = "".join(circle(dx, dy, 8) for dx in (-22, 0, 22) for dy in (-10, 10))
    head = beam + glow(0, 0, 90, CREAM, 0.6) + flat(box(-40, -26, 80, 52, 12), "#7a66d6") + flat(lamps, CREAM)
    return line(f"M{x} 150V400", "#7a66d6", 10) + place(head, x, 150, turn=lean)


def stadium():
    """The screen from its top left, with the margins around it that wider and taller windows show."""
    dice = random.Random(9)
    left, top, width, height = -MARGIN[0], -MARGIN[1], WIDTH + 2 * MARGIN[0], HEIGHT + 2 * MARGIN[1]
    sky = (flat(box(left, top, width, MARGIN[1] + 1), "#3d3aa8")
           + fade(box(left, 0, width, HEIGHT), "#3d3aa8", "#7461e0", "#f3a6d0", "#ffd3c2", "#ffd3c2"))
    stars = "".join(flat(twinkle(dice.uniform(0, 1280), dice.uniform(10, 250), dice.uniform(3, 9)), WHITE, 0.7) for _ in range(34))
    stars += "".join(flat(twinkle(x + dice.uniform(0, MARGIN[0]), dice.uniform(top + 10, 250), dice.uniform(3, 9)), WHITE, 0.7)
                     for x in (left, WIDTH) for _ in range(12))
    stars += "".join(flat(twinkle(dice.uniform(0, 1280), dice.uniform(top + 10, 0), dice.uniform(3, 9)), WHITE, 0.7) for _ in range(10))
    lanes = "".join(line(oval(640, 830, 980 - 90 * i, 250 - 36 * i), WHITE, 4, 0.45) for i in range(4))
    ground = flat(oval(640, 830, 1040, 274), "#ee8a86") + lanes + flat(oval(640, 830, 650, 122), "#5cc5a0")
    lights = _floodlight(96, -32) + _floodlight(1184, 32) + _floodlight(-220, -38) + _floodlight(1500, 38)
    return sky + stars + lights + _stands(dice) + ground
