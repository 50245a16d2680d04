"""Our mark: Pip in mid somersault."""
from cast import rig
from cast.looks import LOOKS
from draw import (CORAL, CREAM, GOLD, SKY, TEAL, VIOLET, WHITE, arc, box, centred_box, circle, clip, faint, flat, glow,
                  place, polar, solid, title, tube, twinkle)
from kit.lights import ray_fan

NIGHT_SKY = "#1a1233"


def build(out):
    out.picture("tovnulogo.jpg", (1280, 720),
                flat(centred_box(1280, 720), NIGHT_SKY) + glow(0, -40, 460, VIOLET[2], 0.7) + place(mark(), 0, -64)
                + title("Tumbledash", 0, 222, 92, CREAM))
    out.picture("UI/pulvo_logo.png", (480, 480), mark())
    out.picture("icon.png", (256, 256), app_icon())


def app_icon():
    """The window's and the task bar's: Pip's head on a tile in the light, big enough to read at 32 pixels."""
    tile = box(-116, -116, 232, 232, 56)
    light = clip(tile, faint(ray_fan(240, WHITE), 0.35) + glow(-30, -40, 150, CREAM, 0.5))
    return solid(tile, SKY, 9, light + place(rig.portrait(LOOKS[0]), 0, 14, 2.3), 7)


def mark():
    disc = circle(0, 0, 136)
    badge = solid(circle(0, 0, 154), GOLD, 7, outline=6) + solid(disc, SKY, 0, outline=5)
    swirl = "".join(tube(arc(0, 0, radius, start, end), hue[1], 11, 5)
                    for radius, start, end, hue in ((180, 215, 320, CORAL), (206, 240, 300, TEAL), (180, 50, 125, TEAL)))
    stars = "".join(flat(twinkle(*polar(reach, angle), size), GOLD[0])
                    for reach, angle, size in ((200, 32, 20), (214, 140, 13), (196, 338, 11)))
    runner = place(place(rig.posed(LOOKS[0], rig.cartwheel(0.99)), 0, 56), scale=1.9)
    return swirl + stars + badge + clip(disc, faint(ray_fan(260, WHITE), 0.6)) + runner
