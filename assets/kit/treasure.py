"""Pictures of gold, diamonds and lives that several screens share, from a single coin to a sackful."""
from draw import (CLAY, CORAL, GOLD, INK, PINK, SKY, SLATE, TEAL, VIOLET, WHITE, box, flat, glow, line, oval, place,
                  solid,
                  title, twinkle)
from kit.faces import round_face, tile_face
from kit.glyphs import GLYPHS
from kit.icons import coin, crown, gem, gift, heart, sized
from kit.lights import ray_fan, sparkle

# The VIP badges are drawn this many times the size at which most screens show them, so that an award's card can show
# one large and sharp.
VIP_BADGE_ENLARGED = 2
VIP_BADGE = (101 * VIP_BADGE_ENLARGED, 83 * VIP_BADGE_ENLARGED)


def build(out):
    for name, pixels, drawing in (("21.png", 38, coin()), ("19.png", 52, gem()), ("blood.png", 44, heart()),
                                  ("coin.png", 60, coin()), ("diamond.png", 60, gem()), ("life.png", 64, heart()),
                                  ("10.png", 96, gift())):
        out.picture(name, (pixels, pixels), sized(drawing, pixels))
    for name, size, drawing in (
            ("UI/pic_gold3.png", (104, 83), place(coin_stacks((2, 1)), 0, 0, 0.85)),
            ("UI/pic_gold4.png", (150, 120), coin_stacks((2, 4, 1))),
            ("UI/pic_gold2.png", (180, 150), coin_stacks((3, 7, 5, 2))),
            ("UI/pic_gold1.png", (167, 217), gold_sack()),
            # The two largest offers: the sack with stacks before it, and then a chest brimming with coins.
            ("UI/pic_gold5.png", (220, 217), gold_sack() + coin_spill()),
            ("UI/pic_gold6.png", (236, 206), place(coin_chest(), 0, -4, 1.12) + coin_spill()),
            ("jinbi.png", (150, 140), place(coin_stacks((3, 6, 4)), scale=1.05)),
            # The daily gift's larger sums of gold, at the size of its first.
            ("jinbi2.png", (150, 140), place(coin_stacks((5, 7, 6)), 0, -5, 1.05)),
            ("jinbi3.png", (150, 140), place(gold_sack(), 0, -5, 0.8)),
            ("UI/pic_diamond_15.png", (110, 100), place(gem(), scale=1.45) + _glints((34, -30, 13))),
            ("UI/pic_diamond_16.png", (130, 102), trio(gem(), 1.25)),
            ("UI/pic_diamond_17.png", (170, 140), gem_heap()),
            ("UI/pic_diamond_18.png", (181, 184), gem_chest()),
            # The two largest packs: the chest with gems spilt before it, and then heaped over with a great pink gem.
            ("UI/pic_diamond_19.png", (200, 190), gem_chest() + gem_spill()),
            ("UI/pic_diamond_20.png", (210, 196), gem_chest(crest=place(gem(PINK), 0, -58, 1.35)) + gem_spill(PINK, TEAL)),
            ("27.png", (110, 99), place(heart(), scale=1.5) + _glints((38, -32, 12))),
            ("28.png", (140, 99), trio(heart(), 1.3)),
            ("tili.png", (160, 130), place(trio(heart(), 1.3), scale=1.15)),
            # The larger offers of lives: a pair, the trio with more at its foot, a heap, and then a chestful.
            ("UI/pic_life_2.png", (130, 99), pair(heart(), 1.3)),
            ("UI/pic_life_4.png", (160, 112), place(trio(heart(), 1.3), 0, -6) + heart_foot()),
            ("UI/pic_life_5.png", (176, 140), heart_heap()),
            ("UI/pic_life_6.png", (190, 184), heart_chest())):
        out.picture(name, size, drawing)
    for level, (metal, jewel) in enumerate(((CLAY, TEAL), (SLATE, SKY), (GOLD, CORAL)), 1):
        out.picture(f"UI/pic_vip{level}.png", VIP_BADGE, place(vip_badge(level, metal, jewel), scale=VIP_BADGE_ENLARGED))
    out.picture("zhuanshi_xing.png", (20, 20), sparkle(10))
    out.picture("4.png", (300, 300), ray_fan(149, GOLD[0]) + glow(0, 0, 90, WHITE))
    out.picture("btnGiftOut.png", (76, 76), round_face(76, CORAL, GLYPHS["close"]))
    out.picture("task_6.png", (92, 92), tile_face(92))


def _glints(*places):
    return "".join(flat(twinkle(*each), WHITE) for each in places)


def _flat_coin():
    edge = solid("M-24 -5V4A24 10 0 0 0 24 4V-5Z", (GOLD[1], GOLD[2], GOLD[2]), 1,
                 line("M-14 4V12M-2 6V14M10 5V13", GOLD[1], 2), 3)
    return edge + solid(oval(0, -5, 24, 10), GOLD, 2, line(oval(0, -5, 15, 5.5), GOLD[2], 2, 0.7), 3)


def coin_stacks(heights):
    """Stacks of these many coins side by side, with one coin on edge before them."""
    floor = 5.5 * max(heights) + 2
    stacks = sorted(enumerate(heights), key=lambda stack: -stack[1])
    piles = "".join(place(_flat_coin(), 40 * (i - (len(heights) - 1) / 2)
                          + (level % 2) * 2, floor - 11 * level - height * 2)
                    for i, height in stacks for level in range(height))
    return piles + place(coin(), 14, floor - 2, 0.85) + _glints((-30, -floor + 12, 10))


def gold_sack():
    spill = "".join(place(coin(), x, y, 0.6) for x, y in ((-22, -58), (22, -58), (0, -68)))
    neck = solid("M-24 -24L-44 -54Q-22 -44 0 -50Q22 -44 44 -54L24 -24Z", CLAY, 4, outline=4)
    bag = solid("M-24 -28Q-74 8 -68 48Q-64 76 0 76Q64 76 68 48Q74 8 24 -28Z", CLAY, 10,
                line("M-40 0Q-54 16 -55 34", WHITE, 5, 0.4), 4)
    return (spill + neck + bag + solid(box(-31, -34, 62, 13, 6.5), CORAL, 3) + place(coin(), 0, 26, 1.05)
            + "".join(place(_flat_coin(), x, y) for x, y in ((-54, 76), (-52, 65), (54, 76)))
            + _glints((56, -40, 14), (-60, -22, 9)))


def trio(icon, scale):
    return (place(icon, -scale * 29, 12, scale * 0.68, -18) + place(icon, scale * 29, 12, scale * 0.68, 18)
            + place(icon, 0, -2, scale) + _glints((scale * 30, -32, 11)))


def pair(icon, scale):
    return (place(icon, -scale * 18, 8, scale * 0.8, -16) + place(icon, scale * 16, -2, scale, 12)
            + _glints((scale * 38, -30, 11)))


def heart_foot():
    return "".join(place(heart(hue), x, 36, 0.62, turn) for x, turn, hue in ((-48, -20, PINK), (48, 18, PINK)))


def heart_heap():
    places = ((-34, -20, 0.95, -20, PINK), (34, -22, 0.95, 18, CORAL), (-56, 26, 0.85, -24, CORAL),
              (56, 26, 0.85, 22, PINK), (0, 18, 1.55, 0, CORAL))
    return ("".join(place(heart(hue), x, y, scale, turn) for x, y, scale, turn, hue in places)
            + _glints((4, -50, 14), (70, -18, 9)))


def heart_chest():
    places = ((-38, -10, 0.8, -24, PINK), (38, -10, 0.8, 22, PINK), (-18, -36, 0.7, -10, CORAL), (22, -38, 0.7, 14, CORAL),
              (0, -14, 1.1, 0, CORAL))
    hoard = glow(0, -26, 62, PINK[0]) + "".join(place(heart(hue), x, y, scale, turn) for x, y, scale, turn, hue in places)
    return chest(hoard) + place(heart(PINK), 62, 64, 0.62, 18) + _glints((-66, -66, 14), (72, -24, 11))


def gem_heap():
    places = ((-30, -22, 0.95, -20, PINK), (30, -24, 0.95, 18, SKY), (-52, 26, 0.9, -24, SKY),
              (52, 26, 0.9, 22, TEAL), (0, 16, 1.5, 0, SKY))
    return ("".join(place(gem(hue), x, y, scale, turn) for x, y, scale, turn, hue in places)
            + _glints((2, -50, 14), (66, -18, 9)))


def gem_chest(crest=""):
    places = ((-40, -6, 0.8, -24, SKY), (40, -6, 0.8, 22, SKY), (-20, -34, 0.7, -10, PINK), (24, -36, 0.7, 14, TEAL),
              (0, -10, 1.05, 0, SKY))
    hoard = (glow(0, -26, 62, SKY[0]) + "".join(place(gem(hue), x, y, scale, turn) for x, y, scale, turn, hue in places)
             + crest)
    return chest(hoard) + place(gem(), 64, 66, 0.65, 18) + _glints((-66, -66, 14), (72, -24, 11))


def coin_chest():
    """The chest brimming with coins instead of gems."""
    heap = "".join(place(_flat_coin(), x, y) for x, y in ((-34, -8), (34, -8), (-12, -22), (16, -30), (-30, -34),
                                                          (34, -38), (0, -8)))
    hoard = glow(0, -26, 62, GOLD[0]) + heap + place(coin(), -6, -30, 1.05, -8) + place(coin(), 30, -50, 0.7, 14)
    return chest(hoard) + _glints((-66, -66, 14), (72, -24, 11))


def chest(hoard):
    """An open chest, its lid up behind the hoard."""
    lid = (solid("M-62 0L-68 -52Q-66 -76 -40 -76H40Q66 -76 68 -52L62 0Z", GOLD, 4, outline=4)
           + flat(box(-54, -64, 108, 64, 16), VIOLET[2]))
    straps = "".join(flat(box(x, 0, 16, 80), GOLD[1]) + line(box(x, 0, 16, 80), INK, 2.5) for x in (-50, 34))
    body = (solid(box(-64, 12, 128, 62, 10), VIOLET, 9, straps, 4) + solid(box(-69, 6, 138, 16, 7), GOLD, 3, outline=4)
            + solid(box(-13, 14, 26, 30, 8), GOLD, 3, flat(oval(0, 29, 3.5, 6), INK)))
    return lid + hoard + body


def coin_spill():
    """Stacks of coins against the foot of a sack or chest, in front of it."""
    return place(coin_stacks((4, 2)), -66, 52, 0.72) + place(coin_stacks((2, 5, 3)), 62, 50, 0.72)


def gem_spill(left=TEAL, right=PINK):
    """Gems heaped against the chest's foot, in front of it."""
    places = ((-78, 70, 0.7, -28, left), (-58, 80, 0.62, 12, SKY), (78, 64, 0.72, 24, right), (-2, 84, 0.6, -6, SKY))
    return "".join(place(gem(hue), x, y, scale, turn) for x, y, scale, turn, hue in places) + _glints((-84, 40, 10))


def vip_badge(level, metal, jewel):
    return (place(crown(metal, jewel), 0, -12, 1.02) + solid(box(-46, 8, 92, 30, 12), VIOLET, 4)
            + title(f"VIP {level}", 0, 30, 23, GOLD))
