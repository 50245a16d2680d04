"""The props, as drawings within 32 units of their middle and under the many names that screens know them by."""
from draw import CORAL, GOLD, PINK, SKY, SNOW, TEAL, VIOLET, WHITE, circle, flat, glow, line, mirror, place, solid, title, twinkle
from kit.faces import round_face
from kit.icons import gleam, gold_star, heart, rocket, shield, sized


def wing(hue=SNOW):
    """Spreads up and to the right of the origin."""
    feathers = line("M10 -6L20 -12M9 -1L17 -3", SNOW[2], 1.8)
    return solid("M0 0Q2 -20 30 -24Q32 -15 25 -12Q28 -4 19 -2Q18 6 0 4Z", hue, 2.5, feathers, 2.8)


def winged_heart(hue=CORAL, feathers=SNOW):
    side = place(wing(feathers), 8, -2, 0.78)
    return side + mirror(side) + place(heart(hue), 0, 7, 0.72)


def score_boost(percent, hue):
    return place(gold_star(hue), 0, -5, 0.88) + title(f"+{percent}%", 0, 26, 21)


def bubble(inside, hue=SKY):
    """A pick-up in the run: an icon in a ball."""
    return (solid(circle(0, 0, 29.5), (WHITE, hue[0], hue[1]), 4, outline=3) + place(inside, scale=0.7)
            + gleam("M-23 -9Q-20 -18 -12 -22", 3))


def _deluxe(drawing):
    return drawing + solid(twinkle(-21, -21, 9), GOLD, 1, outline=2)


# By prop number: head start, last dash, score boost and shield, then the three that cost diamonds.
PROPS = (rocket(), winged_heart(), score_boost(10, GOLD), shield(),
         _deluxe(rocket(VIOLET)), winged_heart(VIOLET, GOLD), _deluxe(score_boost(20, PINK)))
SHOP_PICTURES = ("big.png", "deadWalking.png", "equ/chongci.png", "equ/dunpai.png",
                 "otherPng/pic_item_d1.png", "otherPng/pic_item_d2.png", "otherPng/pic_item_d3.png")
RUN_PICTURES = ("reliveImg", "0", "deadRushImg", "protectImg", "pic_item_d11", "pic_item_d22", "pic_item_d33")


def build(out):
    for number, drawing in enumerate(PROPS):
        out.picture(SHOP_PICTURES[number], (68, 68), sized(drawing, 66))
        # The run sets these 0.8 of their width apart, hence the wide margin.
        out.picture(f"otherPng/{RUN_PICTURES[number]}.png", (76, 76),
                    round_face(68, TEAL if number > 3 else SKY) + place(sized(drawing, 52), 0, -2))
    out.picture("otherPng/relivebg.png", (68, 68), sized(PROPS[0], 66))
    out.picture("3_3.png", (198, 184), _prize(PROPS[0], GOLD))
    out.picture("hudun.png", (191, 188), _prize(PROPS[3], SKY))


def _prize(drawing, hue):
    return glow(0, 0, 90, hue[0], 0.7) + sized(drawing, 132) + flat(twinkle(-58, -52, 14) + twinkle(62, 46, 10), WHITE)
