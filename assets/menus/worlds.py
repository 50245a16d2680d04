"""The five chapters as floating islands."""
from draw import (CLAY, CORAL, CREAM, GOLD, INK, LIME, NIGHT, ORANGE, PINK, SKY, SLATE, SNOW, TEAL, VIOLET, WHITE, box, circle, flat,
                  glow, line, oval, place, polygon, solid, star, tube, twinkle)
from maps.terrain import WORLDS

ISLAND_SIZE = (460, 380)
# Name, world, and what the chapter brings.
CHAPTERS = (
    ("Clover Town", "town", "Learn to jump, strike and dash."),
    ("Amber Woods", "woods", "Walls, crates and long double jumps."),
    ("Sugar Heights", "sugar", "Springs and floating platforms."),
    ("Frost Peaks", "frost", "Climb towers, and mind the deadly bars."),
    ("Starlight Works", "works", "Spinning discs and missile volleys."),
)


def island(world):
    rock = "M-196 40Q-176 110 -110 122Q-80 168 -24 160Q10 190 52 152Q120 150 134 108Q186 96 196 40Z"
    specks = "".join(flat(box(x, y, 26, 11, 5), world.earth[tone], 0.6) for x, y, tone in ((-130, 96, 0), (-50, 128, 2), (20, 112, 0), (90, 100, 2)))
    return solid(rock, world.earth, 12, specks, 4) + solid(oval(0, 40, 204, 46), world.turf, 12, outline=4)


def house(width, height, wall, roof):
    windows = "".join(solid(box(x - 8, 16 - height, 16, 20, 5), GOLD, 2, outline=2.5) for x in (-width / 4, width / 4))
    gable = polygon([(-width / 2 - 10, -height), (0, -height - width * 0.55), (width / 2 + 10, -height)])
    return solid(box(-width / 2, -height, width, height, 6), wall) + windows + solid(box(-10, -30, 20, 30, 8), CLAY, 2, outline=2.5) + solid(gable, roof)


def round_tree(leaves):
    return tube("M0 0V-50", CLAY[2], 14) + solid(circle(-26, -66, 28) + circle(26, -66, 28) + circle(0, -94, 34), leaves, 8, merged=True)


def toadstool():
    spots = flat(circle(-10, -32, 5), WHITE) + flat(circle(10, -27, 4), WHITE)
    return solid(box(-8, -22, 16, 22, 6), SNOW, 2, outline=3) + solid("M-26 -18Q-24 -46 0 -46Q24 -46 26 -18Z", CORAL, 4, spots, 3)


def lollipop(hue):
    swirl = line("M0 -96a6 6 0 0 1 12 0a14 14 0 0 1 -28 0a22 22 0 0 1 44 0", WHITE, 6)
    return tube("M0 0V-70", CREAM, 8) + solid(circle(0, -96, 36), hue, 6, swirl)


def cupcake():
    pleats = line("M-32 -52L-26 0M0 -52V0M32 -52L26 0", TEAL[2], 4)
    icing = oval(0, -66, 68, 26) + oval(0, -96, 50, 24) + oval(0, -120, 30, 20)
    return solid("M-60 -56H60L46 0H-46Z", TEAL, 6, pleats) + solid(icing, (WHITE, CREAM, PINK[0]), 7, merged=True) + solid(circle(0, -148, 15), CORAL, 3)


def peak(width, height):
    cap = flat(f"M{-width} {-height * 0.62}" + f"l{width / 7} 16l{width / 7} -16" * 7 + f"V{-height - 9}H{-width}Z", WHITE)
    return solid(f"M{-width / 2} 0L-12 {14 - height}Q0 {-height - 6} 12 {14 - height}L{width / 2} 0Q0 16 {-width / 2} 0Z", SKY, 12, cap)


def icing_peak(width, height):
    """A pink height with white icing running down from its top: the sugar chapter's snow."""
    cap = flat(f"M{-width} {-height * 0.6}" + f"q{width / 14} 20 {width / 7} 0" * 14 + f"V{-height - 9}H{-width}Z", WHITE)
    return solid(f"M{-width / 2} 0L-12 {14 - height}Q0 {-height - 6} 12 {14 - height}L{width / 2} 0Q0 16 {-width / 2} 0Z", PINK, 12, cap)


def fir():
    return "".join(solid(polygon([(-half, y), (0, y - 44), (half, y)]), TEAL, 4, outline=3) for half, y in ((30, 0), (24, -22), (17, -42)))


def factory():
    roof = "M-80 0V-70l40 -28v28l40 -28v28l40 -28v28h40V0Z"
    windows = "".join(solid(box(x, -52, 24, 24, 5), GOLD, 2, outline=2.5) for x in (-64, -28, 8, 44))
    smoke = "".join(flat(circle(x, y, r), WHITE, 0.8) for x, y, r in ((66, -156, 11), (82, -176, 15)))
    return smoke + solid(box(46, -138, 28, 80, 5), CORAL) + solid(roof, VIOLET, 7) + windows


def cog(hue):
    return solid(star(0, 0, 46, 33, 10), hue, 5) + solid(circle(0, 0, 13), NIGHT, 2, outline=3)


def scenery(world):
    """(drawing, x, y, scale) from back to front."""
    return {
        "town": [(round_tree(LIME), -142, 36, 0.9), (house(84, 110, (WHITE, CREAM, GOLD[0]), CORAL), 0, 36, 1),
                 (house(72, 70, SKY, VIOLET), 104, 50, 1), (house(66, 62, PINK, TEAL), -76, 60, 1)],
        "woods": [(round_tree(GOLD), -120, 36, 1.1), (round_tree(CORAL), 116, 38, 1.1), (round_tree(ORANGE), 0, 44, 1.5),
                  (toadstool(), -66, 66, 1), (toadstool(), 74, 68, 0.8)],
        "sugar": [(icing_peak(150, 120), -70, 34, 1), (icing_peak(130, 100), 86, 36, 1), (lollipop(VIOLET), -134, 42, 1),
                  (lollipop(CORAL), 132, 44, 0.9), (cupcake(), 0, 58, 1.15)],
        "frost": [(peak(150, 130), -100, 36, 1), (peak(140, 116), 108, 38, 1), (peak(210, 196), 0, 48, 1), (fir(), -130, 62, 0.8), (fir(), 96, 68, 0.9)],
        "works": [(cog(GOLD), -122, -10, 1.1), (cog(SLATE), 140, 14, 0.75), (factory(), 0, 56, 1.15), (flat(twinkle(0, 0, 18), GOLD[0]), -90, -120, 1)],
    }[world]


def picture(world):
    return island(WORLDS[world]) + "".join(place(drawing, x, y, scale) for drawing, x, y, scale in scenery(world))
