"""What each role looks like. All face right; y runs down, and a head is drawn around its own centre."""
from dataclasses import dataclass
from typing import Callable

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
    cord,
    grin,
    piece,
    pointed_ear,
    shine,
)
from draw import (
    CORAL,
    GOLD,
    INK,
    LIME,
    ORANGE,
    PINK,
    SKIN,
    SKY,
    SLATE,
    TEAL,
    VIOLET,
    WHITE,
    box,
    flat,
    line,
    oval,
    place,
    solid,
    star,
)


@dataclass(frozen=True)
class Streamer:
    """Something that flutters about its pivot: a scarf, a tail, an ear."""

    drawing: str
    x: float
    y: float
    sway: float = 10
    droop: float = 0  # how far it sinks, in degrees, when there is no wind
    in_front: bool = False
    strapped: bool = False  # a pack stays flat on the back


@dataclass(frozen=True)
class Look:
    head: str
    torso: str  # around the hip
    shoe: str  # around the ankle
    skin: tuple
    sleeve: tuple
    trousers: tuple
    iris: str
    on_head: tuple = ()
    on_torso: tuple = ()
    mouth: Callable = grin
    eye_place: tuple = (12, 7)
    eye_gap: float = 23
    eye_size: float = 8.6
    lashes: bool = False
    head_scale: float = 0.84
    neck: float = 29  # above the hip
    thigh: float = 13
    girth: float = 0  # added to the width of limbs and shoulders


FACE = "M-34 -2Q-34 -33 2 -33Q38 -33 38 0Q40 31 6 32Q-34 32 -34 -2Z"


def face(skin, path=FACE, marks=""):
    return solid(path, skin, 4, blush(19, -8, 31) + marks)


def side_ear(skin, x=-25):
    return piece(oval(x, 10, 6.5, 7.5), skin, 2) + line(f"M{x + 1} 7q-4 2 -1 6", skin[2], 2)


def sneaker(hue, sole=WHITE):
    return piece("M-7 -4Q1 -8 6 -3Q15 -2 14 6H-7Q-9 1 -7 -4Z", hue, 2, line("M-9 5H16", sole, 5))


def boot(hue, cuff):
    return piece("M-6 -8H6V-2Q14 -1 13 6H-7Z", hue, 2) + piece(box(-8, -11, 16, 6, 3), cuff, 1)


def pip():
    hair = (
        "M-33 16Q-48 10 -52 -2Q-43 -1 -40 -6Q-54 -13 -53 -29Q-45 -22 -37 -23Q-38 -38 -27 -48Q-24 -40 -17 -39"
        "Q-10 -52 6 -52Q2 -46 5 -42Q40 -42 43 -7Q34 -8 29 -17Q24 -6 11 -6Q14 -12 11 -17Q1 -4 -14 -4Q-15 6 -20 10Z"
    )
    goggles = cord("M-38 -14Q-14 -30 10 -29", COCOA[1], 4) + "".join(
        piece(oval(x, y, r, 8.5), GOLD, 2)
        + flat(oval(x, y, r - 3.6, 5), ICE[1])
        + flat(oval(x - 1.5, y - 2, 2, 1.6), WHITE)
        for x, y, r in ((28, -30, 8), (10, -31, 9.5))
    )
    hoodie = line("M7 -22V2", SKY[0], 2) + flat(box(-16, -2, 34, 8, 0), SKY[2])
    torso = (
        piece(box(-11, -6, 23, 12, 5), VIOLET)
        + piece("M-12 -20Q-11 -30 0 -30Q12 -30 13 -20L14 -3Q1 4 -14 -3Z", SKY, 3, hoodie)
        + piece(box(-13, -32, 28, 11, 5.5), GOLD, 2)
    )
    scarf = piece(
        "M2 -4Q-12 -10 -24 -5Q-34 -1 -46 -7L-40 2L-45 10Q-32 12 -22 6Q-10 2 2 5Z",
        GOLD,
        3,
        line("M-31 -6V12", CORAL[1], 3),
    )
    return Look(
        head=face(SKIN) + solid(hair, CORAL, 5) + side_ear(SKIN) + goggles,
        torso=torso,
        shoe=sneaker(CORAL),
        skin=SKIN,
        sleeve=SKY,
        trousers=VIOLET,
        iris=SKY[1],
        on_torso=(Streamer(scarf, -8, -26, 12, 38),),
    )


def bruno():
    cheeks = "M-34 -4Q-32 -33 2 -33Q36 -33 38 -4Q46 8 41 20Q34 34 4 34Q-40 34 -38 10Z"
    freckles = "".join(flat(oval(x, y, 1, 1), COCOA[0]) for x, y in ((-11, 18), (-7, 21), (-5, 17), (32, 17), (35, 20)))
    hair = piece("M-36 -14Q-46 2 -34 14Q-22 10 -17 -4Q-8 -2 -2 -9Q4 -2 12 -9Q20 -3 26 -10Q34 -4 39 -12L20 -26Z", COCOA)
    panel = flat("M-8 -46Q-18 -30 -14 -8H16Q18 -30 6 -46Z", IVORY[1]) + flat(star(2, -27, 8, 4), CORAL[1])
    cap = (
        piece("M-30 -22Q-54 -25 -60 -12Q-48 -6 -30 -11Z", LIME)
        + cord("M1 -42V-50", SLATE[1], 2)
        + solid("M-37 -10Q-38 -44 1 -44Q38 -44 39 -15Q2 -20 -37 -10Z", ORANGE, 4, panel)
    )
    propeller = (
        piece("M0 0Q-10 -8 -21 -3Q-14 5 0 0Z", SKY, 1)
        + piece("M0 0Q10 8 21 3Q14 -5 0 0Z", CORAL, 1)
        + piece(oval(0, 0, 3, 3), GOLD, 1)
    )
    stripes = "".join(line(f"M-30 {y}Q0 {y + 5} 32 {y}", ORANGE[1], 3.5) for y in (-30, -22, -14))
    dungarees = (
        solid("M-30 -10Q-14 -6 -5 -9V-21H19V-9L32 -12V12H-30Z", LIME, 4, outline=2.2)
        + cord("M-2 -21L-7 -35M16 -21L15 -35", LIME[1], 1.5)
        + "".join(flat(oval(x, -17, 2.2, 2.2), GOLD[0]) for x in (-1, 15))
        + line("M2 -10q5 9 11 0Z", LIME[2], 2)
    )
    torso = piece(
        "M-16 -33Q0 -40 17 -33Q31 -18 27 -5Q22 8 0 8Q-24 8 -26 -8Q-27 -22 -16 -33Z", IVORY, 4, stripes + dungarees
    )
    pack = piece(box(-21, -3, 24, 28, 9), CORAL, 3) + piece(box(-22, -4, 24, 11, 5), GOLD, 2)
    return Look(
        head=face(SKIN, cheeks, freckles) + hair + side_ear(SKIN, -28) + cap,
        torso=torso,
        shoe=sneaker(COCOA, IVORY[1]),
        skin=SKIN,
        sleeve=IVORY,
        trousers=LIME,
        iris=COCOA[0],
        eye_size=7.4,
        neck=32,
        thigh=10.5,
        girth=3.5,
        on_head=(Streamer(propeller, 1, -52, 16, in_front=True),),
        on_torso=(Streamer(pack, -18, -28, 6, strapped=True),),
    )


def zib():
    skull = "M-42 -4Q-42 -33 2 -33Q46 -33 46 -2Q44 30 4 30Q-40 30 -42 -4Z"
    spots = "".join(
        flat(oval(x, y, r, r * 0.8), LIME[2], 0.55) for x, y, r in ((-24, -16, 5), (-12, -24, 3.4), (-30, -4, 3))
    )
    fin = piece("M4 -9Q-10 -17 -22 -14Q-16 -6 -19 1Q-10 12 4 9Z", LIME, 2, flat("M4 -4L-12 -7Q-9 4 4 4Z", TEAL[1]))
    head = (
        place(fin, -38, 2)
        + place(fin, 42, -4, 0.7, 165)
        + solid(skull, LIME, 5, spots + blush(19, -14, 36))
        + shine("M8 -26Q24 -26 33 -18")
    )

    def antenna(lean):
        return (
            cord(f"M0 4Q{-lean * .2} -12 {lean} -21", LIME[1], 2.5)
            + piece(oval(lean, -25, 7, 7), PINK, 2)
            + flat(oval(lean - 2, -27, 2, 2), WHITE)
        )

    badge = flat(box(-16, -4, 32, 5, 0), VIOLET[1]) + solid(star(4, -12, 6, 3), GOLD, 1, outline=1.5)
    torso = piece("M-10 -24H11Q16 -8 12 2Q0 9 -12 2Q-15 -8 -10 -24Z", FLEECE, 3, badge) + piece(
        box(-14, -27, 29, 9, 4.5), VIOLET, 2
    )
    rocket = (
        piece("M-15 16Q-16 26 -11 32Q-5 26 -6 16Z", GOLD, 2)
        + piece(box(-18, 12, 15, 6, 2), SLATE, 1)
        + piece("M-19 13V0Q-18 -9 -10 -12Q-2 -9 -1 0V13Z", CORAL, 2, line("M-20 4H0", WHITE, 3.5))
    )
    return Look(
        head=head,
        torso=torso,
        shoe=boot(VIOLET, GOLD),
        skin=LIME,
        sleeve=FLEECE,
        trousers=FLEECE,
        iris=VIOLET[1],
        eye_place=(11, 3),
        eye_gap=28,
        eye_size=12,
        neck=23,
        thigh=10.5,
        girth=-1,
        on_head=(Streamer(antenna(-9), -12, -30, 14), Streamer(antenna(7), 17, -30, 11)),
        on_torso=(Streamer(rocket, -9, -17, 4, strapped=True),),
    )


def mira():
    hair = (
        "M-30 24Q-45 12 -41 -12Q-36 -43 2 -42Q42 -42 43 -6Q44 6 39 12Q37 -6 29 -16Q27 -8 19 -5Q19 -12 15 -18"
        "Q4 -3 -13 -3Q-11 16 -17 28Q-22 24 -23 17Q-25 22 -30 24Z"
    )
    head = (
        face(TAN)
        + solid(hair, BERRY, 5)
        + shine("M-20 -27Q-6 -37 12 -34")
        + place(bow(GOLD), -26, -35, 0.95, -38)
        + solid(star(-21, -7, 7, 3.6), TEAL, 1, outline=2)
    )
    ponytail = solid(
        "M4 2Q-4 -20 -24 -14Q-42 -6 -38 16Q-36 30 -50 34Q-34 46 -22 34Q-22 42 -27 48Q-6 40 -8 18Q-8 8 4 2Z",
        BERRY,
        5,
        shine("M-16 -8Q-32 -4 -30 14") + line("M-17 6Q-15 22 -22 34", BERRY[2], 2),
    )
    hem = line("M-24 3Q0 12 24 3", WHITE, 6) + line("M-12 -14Q0 -11 13 -14", GOLD[1], 4.5)
    torso = piece("M-9 -29H10L11 -14Q19 -6 22 3Q0 13 -22 3Q-18 -7 -10 -14Z", TEAL, 3, hem) + solid(
        "M-10 -30H12Q13 -21 5 -21L2 -25Q-2 -19 -10 -23Z", FLEECE, 1, outline=2
    )
    return Look(
        head=head,
        torso=torso,
        shoe=boot(FLEECE, BERRY),
        skin=TAN,
        sleeve=TAN,
        trousers=TAN,
        iris=TEAL[1],
        lashes=True,
        neck=28,
        thigh=14.5,
        girth=-2,
        on_head=(Streamer(ponytail, -30, -30, 10, 8),),
    )


def dog_mouth(mood):
    tongue = solid("M-4 2H6Q8 14 1 14Q-5 13 -4 2Z", PINK, 2, line("M1 3V8", PINK[2], 1.5), 2)
    lips = line("M-10 -1Q-4 7 5 2Q9 0 9 -5Q10 3 18 0", INK, 2.4)
    nose = flat("M1 -10Q9 -14 17 -10Q16 -3 9 -2Q2 -4 1 -10Z", INK) + flat(oval(7, -9.5, 3, 1.4), WHITE, 0.8)
    return place(grin(mood), 4, 3) + nose if mood == "ouch" else place(tongue, 2, 1) + lips + nose


def pepper():
    skull = "M-33 -4Q-32 -33 2 -33Q35 -33 37 -2Q47 6 45 18Q41 32 10 32Q-18 33 -30 23L-41 21L-35 14L-42 8Z"
    mask = (
        flat(
            "M-24 34Q-22 18 -14 8Q-14 -12 0 -12Q8 -12 10 -4L8 -34H17L15 -4Q18 -13 26 -12Q40 -8 38 2L52 10V34Z",
            FLEECE[1],
        )
        + line("M-16 32Q20 38 48 24", FLEECE[2], 7)
        + blush(18, -10)
        + "".join(flat(oval(x, -19, 4.2, 2.8), ORANGE[0]) for x in (-3, 26))
    )
    flop = solid("M6 -4Q-6 -12 -18 -2Q-30 14 -25 32Q-18 42 -8 32Q2 18 6 -4Z", (CHARCOAL[1], CHARCOAL[2], "#342a5c"), 4)
    perked = place(pointed_ear(CHARCOAL, 29), 0, 0, 1, 14)
    bandana = piece(
        "M-14 -30Q0 -25 16 -30Q17 -18 6 -10Q-10 -17 -14 -30Z",
        CORAL,
        2,
        "".join(flat(oval(x, y, 1.6, 1.6), WHITE) for x, y in ((-3, -22), (5, -17), (10, -23))),
    )
    torso = (
        piece("M-11 -28H12Q18 -10 13 2Q0 10 -13 2Q-17 -10 -11 -28Z", CHARCOAL, 3, flat(oval(6, -6, 9, 13), FLEECE[1]))
        + bandana
    )
    tail = piece(
        "M3 4Q-20 10 -29 -6Q-35 -22 -19 -30Q-21 -20 -15 -14Q-10 -7 3 -6Z",
        CHARCOAL,
        3,
        flat("M-40 -12L-28 -15L-24 -11L-21 -17L-10 -17V-36H-40Z", FLEECE[1]),
    )
    paw = piece("M-6 -4Q0 -7 6 -3Q14 -2 13 6H-6Q-9 1 -6 -4Z", FLEECE, 2, line("M5 2V6M9 2V6", INK, 1.4))
    return Look(
        head=solid(skull, CHARCOAL, 4, mask),
        torso=torso,
        shoe=paw,
        skin=FLEECE,
        sleeve=CHARCOAL,
        trousers=CHARCOAL,
        iris=SKY[1],
        mouth=dog_mouth,
        eye_place=(12, 1),
        eye_size=8,
        head_scale=0.88,
        neck=27,
        thigh=11.5,
        girth=1,
        on_head=(Streamer(perked, 18, -27, 5), Streamer(flop, -20, -25, 16, -4, True)),
        on_torso=(Streamer(tail, -10, -2, 18),),
    )


def yuki():
    hair = (
        "M-46 27Q-40 16 -41 -8Q-38 -42 2 -41Q42 -41 43 -6Q46 12 38 24Q39 2 31 -13Q27 -6 21 -4L17 -14Q13 -4 6 -1L2 -14"
        "Q-4 -5 -13 -3Q-10 16 -18 31L-24 23L-31 31L-35 23Z"
    )
    whiskers = line("M-9 17l6 1M-9 21l6 -.5", SKY[2], 1.4)
    blossom = solid(star(-24, -14, 8.5, 5.5), PINK, 1, flat(oval(-24, -14, 2.4, 2.4), GOLD[1]), 2)
    head = face(SKIN, marks=whiskers) + solid(hair, ICE, 5) + shine("M-16 -28Q0 -36 18 -31") + blossom
    robe = (
        line("M-7 -30L5 -17L12 -30", SKY[2], 3.5)
        + line("M-22 4Q0 11 22 4", SKY[1], 6)
        + solid(box(-16, -17, 32, 9, 0), VIOLET, 1, outline=2)
        + flat(oval(6, -12.5, 2.6, 2.6), GOLD[1])
    )
    torso = piece("M-10 -29H11L12 -12L18 4Q0 11 -18 4L-11 -12Z", FLEECE, 3, robe)
    tip = flat("M-70 -14L-48 -18L-44 -27L-37 -22L-33 -33L-22 -31V-70H-70Z", WHITE)
    tail = solid(
        "M4 2Q-14 16 -36 7Q-58 -4 -54 -28Q-52 -42 -58 -52Q-38 -52 -27 -36Q-20 -24 -16 -14Q-10 -4 4 -5Z", SKY, 6, tip
    )
    ear = pointed_ear(SKY, 33, WHITE)
    return Look(
        head=head,
        torso=torso,
        shoe=boot(VIOLET, FLEECE),
        skin=SKIN,
        sleeve=FLEECE,
        trousers=SKIN,
        iris=SKY[1],
        lashes=True,
        head_scale=0.8,
        neck=28,
        thigh=13,
        girth=-1,
        on_head=(Streamer(place(ear, turn=-22), -19, -30, 5), Streamer(place(ear, turn=16), 21, -30, 4)),
        on_torso=(Streamer(tail, -8, -1, 8, 4),),
    )


# In the order of the roles' indices.
LOOKS = (pip(), bruno(), zib(), mira(), pepper(), yuki())
