"""The two pet eggs: each wobbles while it waits, and shakes, cracks and bursts when it is bought."""
from cast.features import crown, sparkle
from draw import GOLD, INK, ORANGE, SKY, TEAL, WHITE, circle, clip, flat, glow, line, oval, place, polar, solid, star
from pipeline.layout import node, sprite, sway, tween

SIZE = (132, 164)
SHELL = "M0 -76C36 -76 61 -18 61 18C61 54 34 76 0 76C-34 76 -61 54 -61 18C-61 -18 -36 -76 0 -76Z"
CRACK = "M-66 -4L-42 -16L-26 4L-6 -18L12 2L32 -18L46 0L66 -10"
BASE = 76  # the egg rocks about its lowest point
CRACKS, BURSTS, END = 44, 76, 104


def shell(hue, pattern):
    return solid(SHELL, hue, 11, pattern + place(flat(oval(0, 0, 9, 19), WHITE, 0.7), -27, -36, 1, 26), 4.5)


def gold_egg():
    band = line("M-64 30Q0 54 64 30", ORANGE[1], 26) + line("M-64 17Q0 41 64 17M-64 43Q0 67 64 43", WHITE, 3)
    stars = "".join(flat(star(x, y, 9, 4.5), GOLD[0]) for x, y in ((-40, 38), (0, 43), (40, 38)))
    spots = "".join(
        flat(circle(x, y, r), ORANGE[1], 0.7) for x, y, r in ((20, -38, 10), (-6, -6, 8), (38, -4, 6), (-42, 0, 5))
    )
    return shell(GOLD, band + stars + spots)


def diamond_egg():
    lattice = "".join(
        line(f"M{x - 80} -80l160 160M{x + 80} -80l-160 160", WHITE, 2.5, 0.45) for x in range(-120, 121, 40)
    )
    gem = solid(
        "M-17 8H17L27 23L0 52L-27 23Z",
        SKY,
        4,
        flat("M-9 8L-13 23H13L9 8Z", WHITE, 0.7) + line("M-27 23H27M-13 23L0 52L13 23", SKY[2], 2),
        3,
    )
    return shell(TEAL, lattice + gem + place(crown(SKY), 4, -26, 1.2))


def add_shell(sheet, key, drawing):
    sheet.picture(f"egg/{key}.png", SIZE, drawing)
    for half, edge in (("top", -90), ("bottom", 90)):
        sheet.picture(
            f"egg/{key}_{half}.png", SIZE, clip(f"{CRACK}V{edge}H-66Z", drawing) + clip(SHELL, line(CRACK, INK, 4))
        )


def rocking(*children, **keys):
    return node(node(*children, at=(0, BASE)), at=(0, -BASE), keys=keys)


def waiting(key):
    wobble = tween((0, 0), (50, 0), (58, -8), (68, 7), (78, -5), (88, 3), (98, 0), (140, 0), ease="sineInOut")
    glints = [
        sprite("egg/spark.png", at=at, keys={"scale": sway(*sizes, 140, 2)})
        for at, sizes in (((58, 52), (0, 1)), ((-66, -14), (0.7, 0)))
    ]
    return [rocking(sprite(f"egg/{key}.png"), rotation=wobble), *glints]


def hatching(key):
    def half(name, to, turn):
        return sprite(
            f"egg/{key}_{name}.png",
            keys={
                "visible": [(0, False), (CRACKS, True)],
                "position": tween((BURSTS, (0, 0)), (END, to), ease="quadOut"),
                "rotation": [(BURSTS, 0), (END, turn)],
                "opacity": [(END - 10, 255), (END, 0)],
            },
        )

    def spark(degrees):
        return sprite(
            "egg/spark.png",
            keys={
                "position": tween((BURSTS, (0, 0)), (END, polar(150, degrees)), ease="quadOut"),
                "scale": [(0, 0), (BURSTS, 0), (BURSTS + 6, 1.2), (END, 0.2)],
            },
        )

    shake = [(0, 0), *((at, (3 + at / 7) * (-1) ** (at // 6)) for at in range(6, BURSTS - 4, 6)), (BURSTS, 0)]
    squash = tween(
        (0, 1), (BURSTS - 16, 1), (BURSTS - 3, (1.14, 0.86)), (BURSTS + 3, (0.96, 1.08)), (END, 1), ease="sineInOut"
    )
    whole = sprite(f"egg/{key}.png", keys={"visible": [(0, True), (BURSTS, False)]})
    flash = sprite("egg/flash.png", keys={"scale": tween((0, 0), (BURSTS - 2, 0), (END, 3.6), ease="quadOut")})
    return [
        rocking(whole, half("bottom", (6, -26), 10), half("top", (-44, 96), -40), rotation=shake, scale=squash),
        flash,
        *(spark(degrees) for degrees in range(20, 380, 45)),
    ]


def build(out):
    sheet = out.sheet("pet/eggallGreenandRed")
    sheet.picture("egg/spark.png", (36, 36), sparkle(0, 0, 17, WHITE))
    sheet.picture("egg/flash.png", (96, 96), glow(0, 0, 47, GOLD[0], 1) + glow(0, 0, 32, WHITE, 1))
    for key, drawing, idle, hatch in (
        ("gold", gold_egg(), "pickeegreward", "pickeggmove"),
        ("diamond", diamond_egg(), "greeneggreward", "greeneggmove"),
    ):
        add_shell(sheet, key, drawing)
        out.layout(f"pet/{idle}.csb", waiting(key))
        out.layout(f"pet/{hatch}.csb", hatching(key))
