"""The monsters, which face left and fill their hit box of 120 x 120."""
from draw import (CORAL, GOLD, INK, LIME, ORANGE, PAPER, SLATE, VIOLET, WHITE, circle, eye, flat, line, oval, place,
                  polar,
                  solid)
from pipeline.layout import node, sprite, sway
from pipeline.raster import FIT

SIZE = (128, 128)
# A monster's layout has the middle of the hit box at (0, 24), so this is where it stands.
FEET = (0, -36)
BEAT = 44
MOUTH = (INK,) * 3


def build(out):
    sheet = out.sheet("role/allmonster")
    for name, hue, body, still, layout in (("grump", LIME, grump, "gw", "greenmonster.csb"),
                                           ("bristle", ORANGE, bristle, "gw1", "orangeMonster.csb")):
        for mood, gaping in (("calm", False), ("roar", True)):
            sheet.picture(f"monster/{name}_{mood}.png", SIZE, body(hue, gaping), (64, 124))
        sheet.picture(f"monster/{name}_foot.png", FIT, foot(hue))
        sheet.picture(f"monster/{name}_arm.png", FIT, arm(hue))
        out.layout(layout, stomping(f"monster/{name}"))
        out.picture(f"role/{still}.png", SIZE, knocked_out(body, hue), (64, 120))
    out.picture("role/gw2.png", SIZE, knocked_out(grump, VIOLET), (64, 120))


def stomping(name):
    def limb(at, rest, reach, **fields):
        return sprite(f"{name}_arm.png", at=at, keys={"rotation": sway(rest, reach, BEAT)}, **fields)

    moods = [(0, f"{name}_calm.png"), (BEAT // 4, f"{name}_roar.png"), (3 * BEAT // 4, f"{name}_calm.png")]
    trunk = node(limb((-40, 40), -10, 50), sprite(f"{name}_calm.png", anchor=(0.5, 4 / 128), keys={"image": moods}),
                 limb((44, 38), -130, -165),
                 keys={"scale": sway((1.04, 0.94), (0.97, 1.03), BEAT), "rotation": sway(2, -3, BEAT)}, at=(0, 4))
    feet = [sprite(f"{name}_foot.png", keys={"position": sway((x, 8 + first), (x, 8 + second), BEAT)})
            for x, first, second in ((-24, 0, 5), (24, 4, 0))]
    return node(trunk, feet, at=FEET)


def knocked_out(body, hue):
    return place(foot(hue), -26, -4, turn=20) + place(foot(hue), 26, -4, turn=-20) + body(hue, True, dazed=True)


def foot(hue):
    return solid(oval(0, 0, 17, 8.5), hue, 3, flat("M-17 -1l7 2l-5 5ZM-9 3l6 2l-5 4Z", PAPER[1]))


def arm(hue):
    """Reaches left from its shoulder."""
    return solid("M-16 -6L-25 -6L-19 0L-25 6L-16 6Z", PAPER, 1, outline=2.5) + solid(oval(-7, 0, 14, 9), hue, 3)


def grump(hue, gaping, dazed=False):
    horn = solid("M-10 8Q-11 -12 2 -24Q4 -8 11 8Z", SLATE, 2, outline=3)
    spots = flat(oval(32, -66, 6, 8) + oval(39, -48, 4, 5) + oval(20, -82, 5, 3.5), hue[2], 0.5)
    body = solid("M-50 -36Q-51 -96 0 -96Q51 -96 51 -36Q51 -2 0 -2Q-49 -2 -50 -36Z", hue, 9, spots)
    eyes = "".join(_eye(x, -58, 12.5, dazed) for x in (-25, 5))
    brows = "" if dazed else line("M-40 -78L-14 -66M20 -78L-5 -66", INK, 5.5)
    return (place(horn, -25, -86, turn=-24) + place(horn, 25, -86, turn=24) + body + eyes + brows
            + place(_maw(28, 26 if gaping else 14), -9, -36))


def bristle(hue, gaping, dazed=False):
    spike = solid("M-11 4L0 -19L11 4Z", CORAL, 3, outline=3)
    spikes = "".join(place(place(spike, *polar(44, angle), turn=angle), 0, -50) for angle in range(-54, 120, 27))
    belly = flat(oval(-10, -6, 36, 22), GOLD[0], 0.6)
    brow = "" if dazed else line("M-38 -80L-15 -72L10 -82", INK, 6)
    return (spikes + solid(circle(0, -49, 47), hue, 9, belly) + _eye(-14, -61, 17, dazed) + brow
            + place(_maw(24, 22 if gaping else 11), -12, -35))


def _eye(x, y, r, dazed):
    k = r * 0.4
    pupil = line(f"M{x - k} {y - k}l{2 * k} {2 * k}m0 {-2 * k}l{-2 * k} {2 * k}", INK,
                 3.5) if dazed else eye(x - r * 0.3, y + 2, r * 0.55)
    return solid(oval(x, y, r, r * 1.05), (WHITE, WHITE, SLATE[0]), 2, pupil, 2.8)


def _maw(half, depth):
    teeth = "".join(f"M{x - 6} -2l6 {tall}l6 {-tall}Z" for x, tall in ((-half * 0.6, 15), (0, 12), (half * 0.6, 15)))
    return solid(f"M{-half} -1Q0 7 {half} -3Q{half - 3} {depth} 0 {depth}Q{3 - half} {depth} {-half} -1Z", MOUTH, 0,
                 flat(oval(3, depth + 1, half / 2, depth * 0.36), CORAL[1]) + flat(teeth, WHITE), 2.5)
