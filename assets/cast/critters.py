"""What each pet looks like. All face right and stand on y = 0; the rarer the type, the bigger and grander."""
from dataclasses import dataclass

from cast.features import (
    BERRY,
    CHARCOAL,
    COCOA,
    ICE,
    IVORY,
    FLEECE,
    TAN,
    blush,
    bow,
    cat_mouth,
    cord,
    crown,
    eyes,
    grin,
    piece,
    pointed_ear,
    shine,
    sparkle,
)
from cast.puppet import Joint, Part, blink, wave
from draw import (
    CLAY,
    CORAL,
    CREAM,
    GOLD,
    INK,
    LIME,
    ORANGE,
    PINK,
    SKY,
    SLATE,
    TEAL,
    VIOLET,
    WHITE,
    box,
    flat,
    line,
    mirror,
    oval,
    place,
    polar,
    solid,
    star,
)


@dataclass(frozen=True)
class Critter:
    body: str
    feet: tuple = None  # their hue; a pet without feet glides
    flaps: tuple = ()  # (drawing, x, y, swing in degrees), behind the body
    eye_place: tuple = (7, -29)
    eye_gap: float = 21
    eye_size: float = 6.6
    iris: str = VIOLET[1]


DUMPLING = "M-29 -19Q-30 -52 1 -52Q32 -52 31 -19Q30 -2 1 -2Q-28 -2 -29 -19Z"
PEAR = "M-27 -17Q-24 -58 2 -58Q28 -58 29 -17Q28 -2 1 -2Q-26 -2 -27 -17Z"
BUN = "M-35 -17Q-34 -44 1 -44Q36 -44 36 -17Q34 -2 1 -2Q-34 -2 -35 -17Z"
BELLY = flat(oval(6, -5, 18, 13), CREAM)


def trunk(hue, path=DUMPLING, marks=BELLY, cheeks=-20):
    return piece(path, hue, 5, marks + blush(cheeks, -11, 25))


def pair(drawing, y, gap, tilt, swing=7):
    """Two ears, horns or gills, each the other's mirror image."""
    right = place(drawing, turn=tilt)
    return (mirror(right), 1 - gap, y, -swing), (right, 1 + gap, y, swing)


def round_ear(hue, r, lining=PINK[0]):
    return piece(oval(0, -r * 0.5, r, r), hue, 2, flat(oval(0, -r * 0.45, r * 0.55, r * 0.55), lining))


def beak(x, y):
    return solid(f"M{x - 6} {y}Q{x} {y - 6} {x + 9} {y}Q{x + 1} {y + 9} {x - 6} {y}Z", ORANGE, 1.5, outline=2.2)


def snout(x, y):
    return flat(oval(x, y - 2, 3, 2.2), INK) + cat_mouth(x, y + 1)


def flipper(hue, x, y):
    return place(piece("M4 -6Q-10 -8 -15 6Q-2 12 4 -6Z", hue, 2), x, y)


def feathered_wing(hue, tip=None):
    return piece(
        "M2 4Q0 -26 -38 -34Q-42 -24 -33 -19Q-39 -11 -27 -7Q-30 2 -18 3Q-12 12 2 4Z",
        hue,
        3,
        (line("M-40 -34Q-40 -6 -18 10", tip, 13) if tip else "") + line("M-33 -19L-18 -14M-27 -7L-14 -5", hue[2], 1.8),
    )


def wings(drawing, y, gap=22, swing=16):
    return (drawing, -gap, y, swing), (mirror(drawing), gap + 2, y, -swing)


def plume(hue, length, turn, spot=""):
    return place(piece(f"M0 0Q-15 {-length * .75} 0 {-length}Q15 {-length * .75} 0 0Z", hue, 2, spot), turn=turn)


def bunny():
    ear = piece("M-6 4Q-14 -32 0 -36Q14 -32 6 4Z", PINK, 2, flat(oval(0, -16, 3.4, 12), WHITE, 0.8))
    return Critter(
        trunk(PINK) + cat_mouth(7, -20),
        PINK,
        (*pair(ear, -46, 13, 12, 10), (piece(oval(-5, 0, 8, 8), FLEECE, 2), -27, -13, 10)),
    )


def chick():
    shell = piece("M-29 -20L-20 -12L-11 -19L-2 -10L8 -16L18 -10L31 -20Q30 0 1 0Q-28 0 -29 -20Z", FLEECE, 3)
    tuft = plume(GOLD, 21, -48) + plume(GOLD, 21, 48) + plume(GOLD, 25, 0)
    return Critter(
        trunk(GOLD, marks="", cheeks=-24) + shell + beak(8, -25),
        ORANGE,
        ((tuft, 2, -48, 10),),
        (7, -33),
        iris=ORANGE[1],
    )


def frog():
    bumps = "".join(piece(oval(x, -43, 12, 12), LIME, 2) for x in (-11, 21))
    whites = "".join(flat(oval(x, -43, 8, 8.5), WHITE) for x in (-11, 21))
    return Critter(
        trunk(LIME, BUN, cheeks=-24) + bumps + whites + line("M-5 -25Q7 -15 19 -25", INK, 2.4),
        LIME,
        eye_place=(6, -43),
        eye_gap=32,
        iris=LIME[2],
    )


def piglet():
    hue = ("#ffe0d6", "#ffb3a6", "#ea7f86")
    nose = solid(oval(10, -17, 9.5, 7), PINK, 1.5, flat(oval(7, -17, 1.5, 2.4) + oval(13, -17, 1.5, 2.4), INK), 2.2)
    ear = piece("M-9 5Q-8 -13 6 -14Q17 -11 17 -1Q11 -4 9 5Z", hue, 2)
    return Critter(
        trunk(hue, BUN, "", -17) + nose,
        hue,
        (*pair(ear, -39, 19, 20), (cord("M2 0Q-14 2 -13 -8Q-8 -14 -5 -8Q-7 0 -18 -1", hue[1], 2), -33, -18, 14)),
        (8, -29),
        25,
        5.8,
    )


def mouse():
    whiskers = line("M-12 -21l-8 -1M-12 -18l-7 3M26 -21l9 -2M26 -18l8 2", INK, 1.3)
    return Critter(
        trunk(SLATE, "M-25 -17Q-22 -47 2 -47Q26 -47 28 -17Q27 -2 1 -2Q-24 -2 -25 -17Z") + snout(7, -19) + whiskers,
        PINK,
        (
            *pair(round_ear(SLATE, 16), -39, 17, 35),
            (cord("M2 0Q-18 4 -18 -10Q-18 -20 -26 -20", PINK[1], 2), -22, -9, 12),
        ),
        (7, -28),
        18,
        6,
    )


def bear():
    muzzle = flat(oval(7, -18, 10, 8), CREAM)
    return Critter(
        trunk(CLAY, marks=muzzle) + snout(7, -19) + place(bow(LIME), 6, -5, 0.5),
        CLAY,
        pair(round_ear(CLAY, 10, CREAM), -45, 19, 30),
        (7, -31),
        24,
        6,
        COCOA[0],
    )


def snail():
    shell = piece(
        oval(-13, -27, 23, 23),
        VIOLET,
        4,
        line("M-13 -27q5 -1 4 5q-3 7 -11 2q-7 -8 1 -16q12 -7 20 5q4 10 -2 19", VIOLET[0], 3),
    )
    body = piece("M-40 -2Q-28 -12 0 -12Q0 -44 19 -44Q39 -44 37 -18Q36 0 16 0H-36Z", IVORY, 3, blush(-18, 9, 32))
    stalk = cord("M0 4V-10", IVORY[1], 2) + piece(oval(0, -13, 4, 4), CORAL, 1)
    return Critter(
        shell + body + cat_mouth(21, -19),
        None,
        ((place(stalk, turn=-15), 13, -42, 12), (place(stalk, turn=18), 25, -42, -12)),
        (20, -28),
        15,
        5.4,
    )


def kitten():
    stripes = line("M-3 -52v8M5 -52v10M13 -52v8M-30 -30h8M-30 -22h7", ORANGE[2], 3)
    return Critter(
        trunk(ORANGE, marks=BELLY + stripes) + snout(7, -20),
        IVORY,
        (
            *pair(place(pointed_ear(ORANGE, 22), scale=0.85), -45, 17, 22),
            (cord("M2 0Q-16 0 -14 -16Q-12 -28 -20 -30", ORANGE[1], 6), -26, -11, 12),
        ),
        iris=LIME[1],
    )


def penguin():
    hue = (SKY[1], SKY[2], "#2b4aa8")
    bib = flat("M-14 -2Q-22 -22 -13 -38Q-4 -50 6 -39Q18 -50 24 -36Q30 -18 22 -2Z", WHITE)
    hat = (
        piece("M-17 -52Q-14 -72 3 -72Q20 -71 21 -52Z", CORAL)
        + piece(box(-21, -56, 45, 9, 4.5), FLEECE, 2)
        + piece(oval(2, -75, 6, 6), FLEECE, 2)
    )
    return Critter(
        trunk(hue, PEAR, bib, -23) + beak(7, -24) + hat,
        ORANGE,
        wings(flipper(hue, -4, 0), -26, 22),
        (6, -33),
        19,
        6,
        SKY[1],
    )


def turtle():
    plates = line("M-26 -36L-18 -26H-2L6 -38M-18 -26L-24 -12M-2 -26L4 -12M-18 -48L-26 -36L-40 -32", TEAL[2], 2.4)
    shell = piece("M-40 -12Q-40 -50 -10 -50Q18 -50 20 -12Z", TEAL, 4, plates) + piece(box(-43, -15, 64, 10, 5), GOLD, 2)
    sprout = cord("M0 4V-8", LIME[2], 1.5) + place(plume(LIME, 18, -60) + plume(LIME, 18, 50), 0, -7)
    return Critter(
        shell + piece(oval(23, -29, 20, 19), LIME, 3, blush(-21, 12, 38)) + cat_mouth(26, -22),
        LIME,
        ((sprout, -10, -50, 12),),
        (25, -31),
        17,
        5.6,
        COCOA[0],
    )


def hedgehog():
    spines = piece(star(-6, -33, 37, 26, 13), COCOA, 4)
    apple = cord("M0 -8l2 -6", LIME[2], 1) + piece("M0 -7Q11 -12 10 0Q7 10 0 8Q-7 10 -10 0Q-11 -12 0 -7Z", CORAL, 2)
    face = piece("M-16 -18Q-18 -46 8 -46Q26 -46 30 -28L40 -22Q34 -2 8 -2Q-15 -2 -16 -18Z", IVORY, 3, blush(-19, -3))
    return Critter(
        place(spines, 0, -5, 0.95)
        + place(apple, -14, -66)
        + face
        + flat(oval(39, -23, 4, 3.6), INK)
        + line("M16 -16q6 4 11 -1", INK, 2),
        TAN,
        (),
        (12, -29),
        17,
        5.8,
        COCOA[0],
    )


def owl():
    body = "M-28 -18Q-32 -40 -29 -66L-14 -55Q2 -59 17 -55L32 -66Q34 -40 30 -18Q28 -2 1 -2Q-26 -2 -28 -18Z"
    breast = flat(oval(4, -6, 19, 15), VIOLET[0]) + line("M-6 -13q3 4 6 0M7 -13q3 4 6 0M0 -7q3 4 6 0", VIOLET[2], 1.6)
    glasses = "".join(flat(oval(x, -36, 12, 12), WHITE) + line(oval(x, -36, 12, 12), GOLD[1], 3) for x in (-8, 17))
    return Critter(
        piece(body, VIOLET, 5, breast) + glasses + beak(4, -24),
        GOLD,
        wings(flipper(VIOLET, -6, 0), -27, 24),
        (4.5, -36),
        25,
        7.6,
        GOLD[1],
    )


def panda():
    patches = "".join(
        place(flat(oval(0, 0, 8.6, 11), CHARCOAL[1]), x, -29, 1, turn) for x, turn in ((-5, 20), (19, -20))
    ) + flat("M-32 -14Q0 -2 34 -14V2H-32Z", CHARCOAL[1])
    bamboo = (
        cord("M0 6L-9 -40", LIME[1], 4)
        + line("M-6 -10l5 -1M-9 -25l5 -1", LIME[2], 2)
        + place(plume(LIME, 20, -50) + plume(LIME, 18, 15), -9, -39)
    )
    return Critter(
        trunk(FLEECE, marks=patches, cheeks=-17) + snout(7, -19),
        CHARCOAL,
        (*pair(round_ear(CHARCOAL, 10, CHARCOAL[2]), -46, 19, 30), (bamboo, -28, -16, 6)),
        eye_gap=23,
        eye_size=5.6,
        iris=LIME[1],
    )


def crab():
    claw = cord("M0 4Q10 2 11 -10", CORAL[1], 4) + piece(
        "M11 -8Q-3 -12 1 -27Q4 -32 8 -33L11 -22L18 -33Q27 -26 24 -15Q20 -7 11 -8Z", CORAL
    )
    cap = piece("M-13 -42L-17 -54Q2 -62 20 -54L16 -42Z", FLEECE, 2, line("M-16 -44H18", SKY[2], 5))
    return Critter(
        trunk(CORAL, BUN, cheeks=-19) + place(grin(), 4, -20, 0.8) + cap,
        CORAL,
        pair(claw, -24, 28, 6, 12),
        (4, -28),
        iris=GOLD[1],
    )


def lion():
    curls = "A11 11 0 0 1 ".join("{:.1f} {:.1f}".format(*polar(33, degrees)) for degrees in range(0, 361, 30))
    mane = place(piece(f"M{curls}Z", (ORANGE[1], ORANGE[2], CORAL[2]), 4), 1, -38)
    ears = "".join(place(round_ear(GOLD, 8, CREAM), x, -51) for x in (-17, 21))
    tail = cord("M2 0Q-18 2 -19 -14", GOLD[1], 3) + place(plume(ORANGE, 20, -10), -19, -10)
    return Critter(
        mane + ears + trunk(GOLD, oval(3, -32, 27, 25), flat(oval(7, -19, 11, 8), CREAM), -23) + snout(7, -21),
        GOLD,
        ((tail, -28, -10, 12),),
        (7, -33),
        iris=ORANGE[2],
    )


def fawn():
    antler = cord("M0 4Q-1 -16 8 -30M1 -12L13 -15M3 -20L-5 -29", IVORY[1], 3.4) + solid(
        star(9, -31, 6.5, 4.2), PINK, 1, flat(oval(9, -31, 1.8, 1.8), GOLD[1]), 2
    )
    spots = "".join(
        flat(oval(x, y, 2.6, 2.2), WHITE) for x, y in ((-19, -30), (-15, -40), (-21, -19), (1, -50), (9, -48))
    )
    bell = line("M-22 -12Q4 -2 28 -13", CORAL[1], 4) + solid(oval(7, -6, 5, 5), GOLD, 1, outline=2)
    return Critter(
        trunk(TAN, PEAR, BELLY + spots, -24) + snout(8, -23) + bell,
        COCOA,
        (*pair(antler, -55, 10, 8, 2), *pair(plume(TAN, 26, 0, flat(oval(0, -16, 3, 6), PINK[0])), -42, 18, 68, 9)),
        (7, -33),
        20,
        7,
        COCOA[0],
    )


def elephant():
    ear = piece("M-4 -12Q14 -28 26 -12Q32 6 16 18Q2 20 -4 8Z", SKY, 3, flat(oval(13, -2, 9, 12), PINK[0]))
    nose = piece("M3 -25Q4 -8 20 -9Q38 -11 40 -30L31 -32Q28 -20 20 -20Q15 -20 15 -26", SKY, 2)
    cloth = (
        piece("M-17 -48Q2 -60 21 -48L4 -38Z", CORAL, 2)
        + piece(oval(3, -57, 5, 6), GOLD, 1)
        + solid(oval(4, -40, 3, 3), GOLD, 1, outline=1.8)
    )
    spray = "".join(
        solid(oval(x, y, r, r), ICE, 1, outline=1.8) for x, y, r in ((39, -42, 3.6), (46, -51, 2.8), (36, -54, 2.4))
    )
    return Critter(
        trunk(SKY, marks="") + nose + cloth + spray, SKY, pair(ear, -34, 22, -6, 10), (7, -30), 24, 6, SKY[2]
    )


def axolotl():
    hue = (WHITE, PINK[0], PINK[1])
    gills = "".join(plume(BERRY, 28, turn) for turn in (-38, 38, 0))
    tail = piece("M4 4Q-22 10 -30 -12Q-14 -6 4 -12Z", VIOLET, 2)
    pearl = piece(
        "M-10 -43L-14 -54Q2 -68 18 -54L14 -43Z", TEAL, 2, line("M-3 -44L-6 -60M7 -44L10 -60", TEAL[2], 1.6)
    ) + solid(oval(2, -47, 5, 5), FLEECE, 1, outline=2)
    return Critter(
        trunk(hue, BUN, "", -17) + place(grin(), 6, -20, 0.85) + pearl,
        hue,
        ((tail, -28, -7, 12), *pair(gills, -31, 26, 55, 9)),
        (6, -27),
        28,
        iris=BERRY[1],
    )


def unicorn():
    def locks(length):
        return "".join(plume(hue, length, turn) for hue, turn in ((SKY, -140), (VIOLET, -108), (PINK, -76)))

    horn = piece("M-6 0L3 -30L8 0Z", GOLD, 2, line("M-6 -5L8 -10M-4 -14L8 -19", GOLD[2], 1.8))
    forelock = piece(
        "M12 -56Q-12 -68 -24 -42Q-10 -40 -3 -48Q4 -43 12 -56Z", PINK, 2, line("M-20 -44Q-12 -58 4 -57", VIOLET[0], 3)
    )
    muzzle = flat(oval(13, -17, 16, 11), PINK[0]) + flat(oval(11, -20, 1.3, 1.8) + oval(20, -20, 1.3, 1.8), PINK[2])
    return Critter(
        trunk(FLEECE, PEAR, muzzle, -25) + line("M9 -14q6 4 12 0", INK, 2) + place(horn, 9, -54, 1, 8) + forelock,
        GOLD,
        (
            (place(locks(30), turn=22), -22, -16, 12),
            *wings(feathered_wing(FLEECE, VIOLET[0]), -28, 18),
            *pair(place(pointed_ear(FLEECE, 24), scale=0.65), -52, 16, 28),
        ),
        (7, -34),
        20,
        7,
    )


def peacock():
    eyespot = flat(oval(0, -47, 6, 8), GOLD[1]) + flat(oval(0, -46, 3.4, 4.6), VIOLET[2])
    fan = "".join(plume(TEAL if i % 2 else LIME, 62, i * 22, eyespot) for i in (-4, 4, -3, 3, -2, 2, -1, 1, 0))
    hue = (SKY[1], SKY[2], VIOLET[2])
    marks = flat(oval(5, -4, 16, 13), TEAL[0]) + flat(oval(-3, -31, 9, 10) + oval(14, -31, 9, 10), WHITE)
    body = "M-23 -16Q-22 -52 3 -52Q26 -52 26 -16Q24 -2 1 -2Q-22 -2 -23 -16Z"
    return Critter(
        piece(body, hue, 4, marks) + beak(6, -22) + place(crown(CORAL), 3, -50, 0.75),
        GOLD,
        ((fan, 0, -20, 4),),
        (5.5, -31),
        17,
        6,
        TEAL[1],
    )


def whale():
    body = "M-34 -22Q-34 -56 4 -56Q42 -56 42 -24Q40 -2 4 -2Q-30 -2 -34 -22Z"
    hue = (VIOLET[0], "#6f6bf0", VIOLET[2])
    marks = (
        flat("M-36 -14Q4 -22 44 -18V2H-36Z", ICE[0])
        + line("M-8 -16l2 14M4 -17v15M16 -17l-2 15M28 -17l-4 14", ICE[2], 1.4)
        + sparkle(-20, -38, 6)
        + sparkle(-9, -47, 4)
        + sparkle(-24, -25, 3.4)
    )
    tail = piece("M6 8Q-18 8 -21 -14Q-34 -16 -35 -32Q-24 -32 -18 -24Q-14 -34 -2 -34Q-2 -20 -10 -14Q-6 -8 6 -10Z", hue)
    spout = plume(ICE, 27, -48) + plume(ICE, 27, 48) + plume(ICE, 32, 0)
    return Critter(
        piece(body, hue, 5, marks + blush(-25, -1, 36))
        + place(grin(), 17, -26, 0.8)
        + flipper(hue, -8, -14)
        + place(crown(TEAL), 4, -54, 0.95),
        None,
        ((tail, -30, -18, 12), (spout, 4, -64, 6)),
        (17, -35),
        23,
        iris=GOLD[1],
    )


def lucky():
    collar = line("M-26 -14Q2 -3 29 -14", CORAL[1], 5) + solid(
        oval(4, -5, 8, 8), GOLD, 2, flat(star(4, -5, 5, 2.4), GOLD[2]), 2.2
    )
    patch = flat(oval(-17, -47, 15, 13), GOLD[1]) + line("M-14 -23l-9 -2M-14 -20l-8 3M24 -23l8 -2M24 -20l7 3", INK, 1.2)
    ear = place(pointed_ear(GOLD, 24), scale=0.9)
    paw = cord("M0 0Q9 -2 10 -13", FLEECE[1], 8) + flat(oval(10, -13, 2.6, 2.6), PINK[1])
    halo = cord(oval(0, -6, 15, 4.4), GOLD[0], 2)
    return Critter(
        trunk(FLEECE, marks=patch) + snout(5, -22) + collar,
        FLEECE,
        (
            *wings(feathered_wing(GOLD, GOLD[0]), -24),
            (cord("M2 0Q-16 8 -20 -4", GOLD[1], 6), -22, -6, 14),
            *pair(ear, -45, 17, 22, 3),
            (paw, 27, -15, 16),
            (halo, 1, -68, 4),
        ),
        (5, -31),
        22,
        7.2,
        TEAL[1],
    )


def dragon():
    wing = piece(
        "M2 4Q-2 -28 -24 -38Q-42 -28 -44 -8Q-35 -16 -29 -4Q-20 -12 -15 2Q-7 -3 2 4Z",
        GOLD,
        3,
        line("M-24 -38L-29 -4M-24 -38L-15 2", ORANGE[1], 2) + line("M2 2Q-2 -28 -24 -38Q-42 -28 -44 -8", CORAL[1], 9),
    )
    tail = place(plume(ORANGE, 24, -40, flat(oval(0, -12, 3.4, 7), GOLD[0])), -25, 0) + piece(
        "M6 -8Q-10 4 -28 -3Q-16 18 8 6Z", CORAL, 2
    )
    horn = piece("M-6 4Q-7 -12 5 -22Q3 -8 7 4Z", IVORY, 2)
    scales = (
        flat(oval(6, -3, 18, 13), GOLD[0])
        + line("M-8 -9H20M-10 -4H22", GOLD[2], 1.4)
        + flat(oval(6, -26, 1, 1.4) + oval(11, -26, 1, 1.4), INK)
    )
    fangs = place(grin(), 8, -22, 0.9) + flat("M3.5 -21l2 4l2 -3.6Z", WHITE)
    return Critter(
        trunk(CORAL, PEAR, scales, -25) + fangs + shine("M-14 -44Q-10 -51 -3 -52"),
        CORAL,
        (*wings(wing, -24, 19), (tail, -22, -10, 12), *pair(horn, -53, 13, 16, 0), (plume(GOLD, 19, 0), 2, -54, 5)),
        (7, -35),
        22,
        7.4,
        GOLD[1],
    )


def jelly():
    hue = (WHITE, TEAL[0], TEAL[1])
    bell = "M-31 -22Q-33 -60 1 -60Q35 -60 33 -22Q36 -10 24 -12Q17 -5 9 -11Q1 -4 -7 -11Q-15 -5 -22 -12Q-34 -10 -31 -22Z"
    wing = piece("M2 2Q-14 22 -26 12Q-30 0 2 -2Z", PINK, 2) + piece(
        "M2 0Q-8 -36 -32 -32Q-44 -10 2 0Z", VIOLET, 3, sparkle(-23, -20, 7, WHITE)
    )
    arms = tuple(
        (cord("M0 -4Q-6 4 0 10Q5 15 -2 21", colour[1], 3.6), x, -10, 14 - 28 * (i % 2))
        for i, (x, colour) in enumerate(((-17, PINK), (-5, VIOLET), (7, PINK), (19, VIOLET)))
    )
    tiara = solid(star(1, -64, 12, 6), GOLD, 2, outline=2.6)
    return Critter(
        trunk(hue, bell, sparkle(-18, -44, 5, WHITE), -25) + place(grin(), 5, -26, 0.8) + tiara,
        None,
        (*wings(wing, -32, 24), *arms),
        (5, -35),
        23,
        7.4,
        BERRY[1],
    )


# By type, then by index, as in the roster.
CRITTERS = (
    (lucky(), dragon(), jelly()),
    (bunny(), chick(), frog(), piglet(), mouse(), bear(), snail(), kitten()),
    (penguin(), turtle(), hedgehog(), owl(), panda(), crab()),
    (lion(), fawn(), elephant(), axolotl()),
    (unicorn(), peacock(), whale()),
)


def assemble(critter, root, beat, step=0, gaze=(1, 1)):
    """The parts of a pet from back to front. `beat` is the phase of its flaps and `step` how far its feet swing."""
    flaps = [
        Part(f"flap{number}", drawing, root.at(x, y, swing * wave(beat)))
        for number, (drawing, x, y, swing) in enumerate(critter.flaps)
    ]
    feet = [
        Part(
            f"foot{number}",
            piece(oval(1, 0, 8.5, 5.5), critter.feet, 2),
            root.at(1 + side * (13 + 7 * step), -3, -side * 28 * step),
        )
        for number, side in enumerate((-1, 1))
        if critter.feet
    ]
    return [
        *flaps,
        *feet,
        Part("body", critter.body, root),
        Part("eyes", eyes(critter.eye_gap, critter.eye_size, critter.iris), root.at(*critter.eye_place), gaze),
    ]


def sitting(critter):
    return assemble(critter, Joint(y=-3), 0)


def bounding(critter, phase):
    """One hop; it is highest at phase 0."""
    height = (1 + wave(phase, -0.25)) / 2
    return assemble(critter, Joint(0, -3 - 10 * height, 3 + 7 * wave(phase)), phase, 2 * height - 1)


def hovering(critter, phase, beats=1):
    return assemble(
        critter,
        Joint(0, -16 + 4 * wave(phase), 3 * wave(phase, 0.25)),
        beats * phase,
        gaze=blink(phase) if beats > 1 else (1, 1),
    )
