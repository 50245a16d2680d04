"""Coloured icons, each within 32 units of its middle."""
from draw import (CLAY, CORAL, GOLD, INK, LIME, NIGHT, ORANGE, PAPER, PINK, SKY, SLATE, TEAL, VIOLET, WHITE, arc, box,
                  circle, flat, line, mirror, oval, place, solid, star, tube)

BOX = 64
HEART = "M0 26Q-31 5 -28 -12Q-23 -31 0 -15Q23 -31 28 -12Q31 5 0 26Z"
BOLT = "M7 -28L-18 5H-3L-8 28L18 -7H3Z"


def sized(icon, pixels):
    return place(icon, scale=pixels / BOX)


def gleam(path, width=4):
    return line(path, WHITE, width, 0.8)


def coin(hue=GOLD, outline=3.5):
    face = (line(circle(0, 0, 20.5), hue[2], 2, 0.55) + flat(star(0, 3, 16, 8), hue[2])
            + flat(star(0, 0.5, 15.5, 7.5), hue[0]))
    return solid(circle(0, 0, 28), hue, 4, face + gleam(arc(0, 0, 22, 295, 335), 3), outline)


def gem(hue=SKY):
    facets = (flat("M-10 -21H10L15 -5H-15Z", WHITE, 0.6) + flat("M-15 -5H15L0 27Z", hue[0], 0.55)
              + flat("M15 -5H29L0 27Z", hue[2], 0.6) + line("M-29 -5H29M-10 -21L-15 -5L0 27L15 -5L10 -21", hue[2], 1.8))
    return solid("M-18 -21H18L29 -5L0 27L-29 -5Z", hue, 3, facets)


def heart(hue=CORAL):
    return solid(HEART, hue, 5, gleam("M-21 -9Q-19 -16 -12 -15"))


def gold_star(hue=GOLD):
    return solid(star(0, 2.5, 30, 16), hue, 4.5, gleam("M-3 -14L-7 -6L-15 -4", 3))


def empty_star():
    return solid(star(0, 2.5, 30, 16), (NIGHT[2], NIGHT[1], NIGHT[1]), 4)


def lock():
    keyhole = flat(circle(0, 8, 5) + "M-2.5 9H2.5L4 20H-4Z", INK)
    return tube("M-13 -2V-12a13 13 0 0 1 26 0V-2", SLATE[0], 6) + solid(box(-23, -6, 46, 35, 9), GOLD, 5, keyhole)


def trophy(hue=GOLD):
    handle = tube("M16 -19H25Q27 -2 11 1", hue[1], 4, 3)
    cup = solid("M-18 -27H18Q20 6 0 9Q-20 6 -18 -27Z", hue, 4, flat(star(0, -10, 9, 4.5), hue[2])
                + gleam("M-12 -20V-10", 3))
    return handle + mirror(handle) + solid(box(-5, 5, 10, 16), hue, 2) + cup + solid(box(-16, 18, 32, 11, 4), CLAY, 3)


def crown(hue=GOLD, jewel=CORAL):
    tips = "".join(solid(circle(x, y, 4.5), hue, 1.5, outline=3) for x, y in ((-25, -13), (0, -22), (25, -13)))
    band = line("M-24 14H24", hue[2], 2.5)
    return (solid("M-25 -12L-12 0L0 -21L12 0L25 -12L21 23H-21Z", hue, 4, band) + tips
            + solid(oval(0, 7, 5, 6.5), jewel, 2, outline=2.5))


def gift(hue=CORAL, ribbon=GOLD):
    loop = solid("M0 -14Q6 -32 17 -27Q24 -15 0 -14Z", ribbon, 2, outline=3)
    band = flat(box(-5.5, -20, 11, 50), ribbon[1]) + line("M-5.5 -20V30M5.5 -20V30", INK, 2)
    return (loop + mirror(loop) + solid(box(-22, -3, 44, 32, 5), hue, 5, band)
            + solid(box(-27, -14, 54, 15, 5), hue, 3, band))


def chest(hue=CLAY, metal=GOLD):
    straps = "".join(flat(box(x, -30, 8, 60), metal[1]) + line(box(x, -30, 8, 60), INK, 2) for x in (-21, 13))
    return (solid(box(-27, -2, 54, 27, 5), hue, 5, straps)
            + solid("M-29 0V-8Q-29 -24 -13 -24H13Q29 -24 29 -8V0Z", hue, 4, straps)
            + solid(box(-7, -6, 14, 17, 4), metal, 2, flat(oval(0, 2.5, 2, 3.5), INK), 3))


def medal(hue=GOLD):
    strap = solid("M4 -29H21L8 0H-8Z", SKY, 2, outline=3)
    return strap + mirror(solid("M4 -29H21L8 0H-8Z", CORAL, 2, outline=3)) + place(coin(hue, 4.8), 0, 10, 0.68)


def clock():
    dial = solid(circle(0, 3, 18), PAPER, 2, outline=2.5) + line("M0 -8V3L8 8", INK, 3.5)
    return solid(box(-8, -30, 16, 10, 3), GOLD, 2, outline=3) + solid(circle(0, 3, 26), TEAL, 4) + dial


def flag(hue=CORAL):
    return (solid("M-18 -23Q-6 -29 4 -22Q14 -16 26 -21V6Q14 11 4 5Q-6 -2 -18 4Z", hue, 4,
                  flat(star(4, -8, 8, 4), WHITE))
            + tube("M-20 -24V26", PAPER[1], 5, 3))


def bolt(hue=GOLD):
    return solid(BOLT, hue, 3.5)


def calendar():
    page = flat(box(-26, -24, 52, 16), CORAL[1]) + line("M-26 -8H26", INK, 2.5) + line("M-11 9L-3 17L12 1", LIME[2], 6)
    return solid(box(-26, -23, 52, 51, 9), PAPER, 4, page) + tube("M-12 -27V-19M12 -27V-19", SLATE[0], 4, 2.5)


def checklist():
    rows = "".join(line(f"M-14 {y}l3 3l5 -7", LIME[2], 3) + line(f"M1 {y}H13", SLATE[2], 3.5) for y in (-8, 4, 16))
    return (solid(box(-24, -25, 48, 55, 7), CLAY, 4) + flat(box(-18, -18, 36, 42, 3), PAPER[1]) + rows
            + solid(box(-11, -30, 22, 12, 4), SLATE, 2, outline=3))


def swords():
    def sword(hue):
        blade = solid("M-5.5 13V-26L0 -36L5.5 -26V13Z", SLATE, 2.5, line("M0 -25V10", WHITE, 2), 3)
        return place(tube("M0 16V30", hue[1], 5, 3) + blade
                     + solid(box(-12, 12, 24, 7, 3.5), GOLD, 2, outline=3), turn=43)
    return sword(CORAL) + mirror(sword(SKY))


def shield(hue=SKY):
    face = solid("M0 -19Q8 -14 17 -14Q18 10 0 20Q-18 10 -17 -14Q-8 -14 0 -19Z", hue, 3,
                 flat(star(0, 0, 11, 5.5), WHITE), 2.5)
    return solid("M0 -29Q11 -22 26 -22Q28 15 0 30Q-28 15 -26 -22Q-11 -22 0 -29Z", GOLD, 4) + face


def magnet():
    tips = flat(box(-26, -26, 52, 14), SLATE[0]) + line("M-26 -12H26", INK, 2.5) + gleam("M-17 -5V3Q-17 10 -13 14", 3)
    return place(solid("M-23 -24H-8V2a8 8 0 0 0 16 0V-24H23V3a23 23 0 0 1 -46 0Z", CORAL, 4, tips), turn=30, scale=0.95)


def rocket(hue=CORAL):
    flame = solid("M-8 16Q-10 28 0 38Q10 28 8 16Z", ORANGE, 2, flat("M-4 16Q-4 25 0 30Q4 25 4 16Z", GOLD[0]), 3)
    fin = solid("M10 0Q23 6 22 22L8 15Z", hue, 2, outline=3)
    nose = flat(box(-16, -40, 32, 21), hue[1]) + line("M-14 -19H14", INK, 2.5)
    hull = solid("M0 -37Q22 -16 10 18H-10Q-22 -16 0 -37Z", (WHITE, WHITE, SLATE[1]), 5, nose)
    return place(flame + fin + mirror(fin) + hull + solid(circle(0, -5, 6.5), SKY, 2, outline=3), turn=45)


def potion(hue=GOLD):
    liquid = (flat("M-24 2Q-12 -4 0 2T24 2V32H-24Z", hue[1]) + flat(oval(2, 28, 22, 7), hue[2])
              + flat(star(0, 13, 9, 4.5), WHITE))
    flask = solid("M-8 -22H8V-13A21.5 21.5 0 1 1 -8 -13Z", (WHITE, SKY[0], SKY[1]), 3, liquid
                  + gleam(arc(0, 7, 15, 280, 320), 3))
    return flask + solid(box(-11, -30, 22, 10, 4), CLAY, 2, outline=3)


def key():
    return place(solid(circle(0, -17, 14) + box(-4, -6, 8, 39, 2) + box(0, 14, 13, 6, 2)
                       + box(0, 26, 15, 7, 2), GOLD, 3,
                       flat(circle(0, -18, 5), INK), 3, merged=True), turn=-45, scale=0.92)


ICONS = {
    "coin": coin(), "gem": gem(), "heart": heart(), "star": gold_star(), "star_empty": empty_star(), "lock": lock(),
    "trophy": trophy(), "crown": crown(), "gift": gift(), "chest": chest(), "medal": medal(), "clock": clock(),
    "flag": flag(), "bolt": bolt(), "calendar": calendar(), "checklist": checklist(), "swords": swords(),
    "shield": shield(), "magnet": magnet(), "rocket": rocket(), "key": key(), "rich_chest": chest(VIOLET),
    "pink_gem": gem(PINK),
}
