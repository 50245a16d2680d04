"""What the runner collects: coins, jewel pets and winged props."""
from draw import (CLAY, CORAL, GOLD, INK, LIME, PINK, SKY, SLATE, VIOLET, WHITE, box, circle, eye, flat, line, mirror,
                  oval,
                  place, solid, star, stretch, twinkle)
from kit.icons import HEART, coin, crown, gem, magnet, potion, rocket, shield, sized
from kit.props import bubble, wing
from pipeline.raster import TOP_LEFT

TILE = 32
METALS = (CLAY, SLATE, GOLD)
# By kind, as the run scores them: 50, 15, 25 and 80.
FLYING_METALS = (GOLD, CLAY, SLATE, PINK)
# The width of a turning coin in each of its frames.
TURN = (1, 0.66, 0.24, 0.66)
JEWELS = (
    (LIME, "M-13 -25H13L27 -11V11L13 25H-13L-27 11V-11Z"),
    (SKY, "M0 -29Q27 -8 27 5Q26 26 0 26Q-26 26 -27 5Q-27 -8 0 -29Z"),
    (VIOLET, "M0 -28L28 -7L18 25H-18L-28 -7Z"),
    (CORAL, HEART),
)


def build(out):
    _coins(out)
    for number, (hue, outline) in enumerate(JEWELS, 1):
        for name in (f"petJewel_{number}", f"fly{number}"):
            out.picture(f"petJewel/{name}.png", (54, 54), sized(jewel_pet(hue, outline), 54))
        out.picture(f"petJewel/petJewelBig_{number}.png", (120, 124), royal_pet(hue, outline))
    out.picture("petJewel/blue.png", (72, 72), sized(gem(), 72))
    _wings(out)
    for name, icon, hue in (("checkpoint/tmx_pic/rush", rocket(), GOLD), ("checkpoint/tmx_pic/paopao", shield(), SKY),
                            ("petJewel/flymagnet", magnet(), LIME), ("petJewel/flychangecolor", potion(), VIOLET)):
        out.picture(f"{name}.png", (60, 60), sized(bubble(icon, hue), 60))
    out.sheet("eat").picture("magnet.png", (TILE, TILE), sized(magnet(), TILE))


def _coins(out):
    small = [tile_coin(metal) for metal in METALS]
    out.picture("petJewel/coin.png", (TILE * len(small), TILE),
                "".join(place(each, TILE * (i + 0.5), TILE / 2) for i, each in enumerate(small)), TOP_LEFT)
    for number, drawing in enumerate(small, 1):
        out.picture(f"petJewel/coin{number}.png", (TILE, TILE), drawing)
    for kind, metal in enumerate(FLYING_METALS):
        for frame, width in enumerate(TURN):
            drawing = place(turning_coin(metal, width, -1 if frame == 3 else 1), scale=0.8)
            out.sheet("plist/flyCoin").picture(f"flyCoin{5 * kind + 2 + frame}.png", (52, 52), drawing)


def tile_coin(hue):
    return solid(circle(0, 0, 13.5), hue, 2.5, flat(star(0, 1.5, 8.5, 4.2), hue[2])
                 + flat(star(0, 0, 8, 4), hue[0]), 2.5)


def turning_coin(hue, width, side):
    if width == 1:
        return coin(hue)
    half = 28 * width
    rim = solid(oval(4 * side, 0, half, 28) + box(-4, -28, 8, 56)
                + oval(-4 * side, 0, half, 28), (hue[2],) * 3, 0, outline=1.9, merged=True)
    return rim + place(stretch(coin(hue), width, 1), -4 * side)


def jewel_pet(hue, outline, ink=3.5):
    facets = (flat("M-30 -12L-12 -30H4L-30 8Z", WHITE, 0.35) + flat("M30 4L6 30H30Z", hue[2], 0.45)
              + flat(oval(-16, 8, 4.5, 2.8) + oval(16, 8, 4.5, 2.8), PINK[0], 0.85))
    return (solid(outline, hue, 4, facets, ink) + eye(-9, 0, 5.8) + eye(9, 0, 5.8) + line("M-4 9Q0 13.5 4 9", INK, 2.2)
            + flat(twinkle(19, -18, 8), WHITE))


def royal_pet(hue, outline):
    paws = "".join(solid(oval(x, 50, 13, 8), hue, 3) for x in (-20, 20))
    side = place(wing(), 30, 8, 0.88)
    return side + mirror(side) + paws + place(jewel_pet(hue, outline, 2.5), 0, 10, 1.6) + place(crown(), 3, -40, 0.7, 8)


def _wings(out):
    """Each has its root in the corner that it turns about."""
    upper, lower = place(wing(), 2, -5, 1.1), place(stretch(wing(), 1, -1), 2, 4, 0.85)
    out.picture("petJewel/wingb.png", (40, 36), mirror(upper), (40, 36))
    out.picture("petJewel/wingrs.png", (40, 36), upper, (0, 36))
    out.picture("petJewel/wings.png", (32, 28), mirror(lower), (32, 0))
    out.picture("petJewel/wingrb.png", (32, 28), lower, TOP_LEFT)
