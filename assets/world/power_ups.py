"""The lights that the runner wears during a rush, a shield, the magnet and a swing."""
from draw import (CORAL, GOLD, LIME, ORANGE, PINK, SKY, TEAL, WHITE, arc, circle, fade, flat, glow, gradient, line,
                  oval, place,
                  polar, polygon, star, twinkle)
from kit.lights import ray_fan, soft_ring, sparkle


def build(out):
    # All on one sheet, so that they are drawn in one go.
    sheet = out.sheet("roleFlyEffect")
    for name, (size, drawing) in (_rush() | _shield()).items():
        sheet.picture(f"flyEffect/{name}.png", size, drawing)
    sheet.picture("battleEffect/magnetCiry.png", (128, 128), soft_ring(62, GOLD[1], 0.78))
    sheet.picture("battleEffect/magnetCirg.png", (128, 128), soft_ring(62, LIME[0], 0.8))
    sheet.picture("battleEffect/magnetd.png", (128, 128), around(9, flat("M0 -36L-3 -58Q0 -64 3 -58Z", WHITE)))
    out.picture("p_8.png", (256, 256), soft_ring(127, GOLD[0], 0.3) + line(circle(0, 0, 119), WHITE, 5) + ray_fan(112))
    sheet.picture("battleEffect/battle.png", (280, 220), swing())
    # Never seen: it only holds the swing, which the game sets 150 above its foot.
    out.sheet("protect").picture("protect_att17.png", (2, 300), "")
    out.sheet("roleFlyEffect_line").picture("scolorline1.png", (180, 12), dart(180, 10, GOLD[0]))


def around(count, drawing):
    return "".join(place(drawing, turn=360 * i / count) for i in range(count))


def dart(length, thickness, colour, opacity=1):
    """Round at the right, and thinning to nothing at the left."""
    tip, half = length / 2 - 1, thickness / 2
    shoulder = tip - min(thickness * 0.6, length / 4)
    waist = (shoulder - tip) / 2
    shape = f"M{-tip} 0Q{waist} {-half} {shoulder} {-half}A{tip - shoulder} {half} 0 0 1 {shoulder} {half}Q{waist} {half} {-tip} 0Z"
    return fade(shape, (colour, 0), (colour, opacity * 0.75), (colour, opacity), across=True)


def crescent(depth, half_height, thickness):
    """Bulges to the right."""
    return (f"M{-depth} {-half_height}C{depth * 1.6} {-half_height * 0.8} {depth * 1.6} {half_height * 0.8} {-depth} {half_height}"
            f"C{depth * 1.6 - thickness} {half_height * 0.65} {depth * 1.6 - thickness} {-half_height * 0.65} {-depth} {-half_height}Z")


def _rush():
    def curve(bend, colour):
        return fade(f"M-70 {bend}Q0 {bend} 68 {-bend}Q10 {bend * 1.5} -70 {bend}Z", (colour, 0), colour, WHITE,
                    across=True)

    swirl = around(3, line(arc(0, 0, 56, 0, 70), GOLD[0], 5, 0.8) + flat(twinkle(*polar(56, 78), 9), WHITE))
    return {
        "fly_effect11": ((136, 136), glow(0, 0, 66, GOLD[0], 0.9) + swirl),
        "fly_effect4": ((64, 124), fade(crescent(30, 60, 22), (GOLD[1], 0), GOLD[0], WHITE, across=True)),
        "fly_effect1": ((64, 112), fade(crescent(30, 54, 10), (WHITE, 0), WHITE, across=True)),
        "fly_effect3": ((190, 160), dart(190, 156, ORANGE[1], 0.75) + place(dart(150, 116, GOLD[1], 0.9), 16)
                        + place(dart(110, 76, WHITE, 0.9), 30)),
        "fly_effect5": ((150, 28), dart(150, 26, ORANGE[1]) + place(dart(110, 13, GOLD[0]), 16)),
        "fly_effect6": ((220, 8), dart(220, 6, WHITE)),
        "fly_effect16": ((100, 56),
                         "".join(place(dart(w, 2.5, WHITE), x, y)
                                 for w, x, y in ((70, 0, -24), (96, 0, -6), (60, -12, 9), (80, 6, 24)))),
        "fly_effect17": ((340, 340), ray_fan(168, WHITE, 10)),
        "curve1": ((140, 56), curve(20, SKY[0])),
        "curve2": ((140, 56), curve(-20, PINK[0])),
        **{f"colorLine{i}": ((180, 12), dart(180, 10, hue[1])) for i, hue in enumerate((CORAL, TEAL, PINK), 1)},
    }


def _shield():
    skin = gradient(circle(0, 0, 60), [(0.5, SKY[0], 0.08), (0.88, SKY[1], 0.4), (1, SKY[0], 0.9)], "radialGradient")
    gleam = line(arc(0, 0, 50, 292, 330), WHITE, 5, 0.85) + flat(oval(-17, -47, 3, 3), WHITE, 0.85)
    cell = line(polygon(polar(17, angle) for angle in range(30, 390, 60)), WHITE, 2)
    return {
        "fly_effect2": ((144, 144), around(6, place(sparkle(9), 0, -62))),
        "fly_effect12": ((128, 128), skin + line(circle(0, 0, 60), SKY[2], 3.5, 0.6)
                         + line(circle(0, 0, 59), WHITE, 1.8) + gleam),
        "fly_effect13": ((140, 140),
                         around(2, line(arc(0, 0, 64, 0, 55), TEAL[0], 3, 0.9)
                                + flat(twinkle(*polar(63, 60), 7), WHITE))),
        "fly_effect10": ((112, 112), cell + around(6, place(cell, 0, -32))),
    }


def swing():
    def blade(thickness, *colours):
        return fade(crescent(118, 104, thickness), *colours, across=True)

    stars = "".join(flat(star(x, y, r, r / 2), GOLD[0]) for x, y, r in ((112, -66, 13), (122, 52, 10), (62, 92, 8)))
    return place(blade(120, (SKY[1], 0), (SKY[1], 0.6), TEAL[0])
                 + blade(46, (WHITE, 0), WHITE, WHITE), 24, 0, 0.92, -6) + stars
