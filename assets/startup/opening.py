"""The opening screen: the cast around the game's name, a parade of pets, and the prompt to start."""
from cast import rig
from cast.critters import CRITTERS, bounding, hovering
from cast.looks import LOOKS
from cast.puppet import flatten
from draw import CREAM, GOLD, INK, centred_box, flat, place, title
from kit import effects, ui
from kit.logo import LOGO_SIZE, logo
from pipeline.layout import node, sprite, tween
from pipeline.raster import FIT

PIP, BRUNO, ZIB, MIRA = LOOKS[:4]
PARADE = (CRITTERS[1][0], CRITTERS[1][1], CRITTERS[2][0], CRITTERS[1][3], CRITTERS[2][4], CRITTERS[1][2])
HOP_FRAMES = 30
# Where the pets' feet go along the screen: above the prompt, and from past the left edge of the widest window (21:9,
# as far as the backdrop reaches) until the last of them has left past the right one.
PARADE_FEET = 120
PARADE_FROM, PARADE_TO = -380, 2090
PARADE_SPACING = 86
PARADE_FRAMES = 960


def build(out):
    sheet = out.sheet("opening/cast")
    out.layout("res/csb/login.csb", ui.backdrop(name="bg"), *figures(sheet), flash(), name_plate(sheet), size=ui.SCREEN)
    out.layout("res/csb/runMove.csb", *parade(sheet), duration=PARADE_FRAMES)
    out.picture("startGame.png", (400, 76), prompt())

    out.layout("res/csb/zelqkaichangxg.csb", effects.ripple(700), effects.burst(420, 16), duration=40)
    out.picture("titleinfo.png", (380, 52), title("Run, jump and tumble!", 0, 10, 30, GOLD))


def arriving(name, *children):
    """The game flies it from the middle of the screen to its place."""
    return node(*children, name=name, at=ui.MIDDLE, scale=0.1, opacity=0)


def name_plate(sheet):
    sheet.picture("opening/logo.png", LOGO_SIZE, logo())
    return arriving("p5", sprite("opening/logo.png", at=(0, 20)))


def figures(sheet):
    """Each stands outward of its place, clear of the name."""
    groups = {
        "p1": [(role(PIP, rig.run(0.25), 2.3, -4), (-160, 10))],
        "p2": [(role(MIRA, rig.leap(0.1), 2.2, -6), (235, 20))],
        "p3": [(role(ZIB, rig.flight(0.2), 2.2, -14), (310, 0)), (pet(CRITTERS[0][1]), (20, 60))],
        "p4": [(role(BRUNO, rig.cartwheel(0.86), 1.7), (-250, -10)), (pet(CRITTERS[0][0]), (10, 60))],
    }
    for name, group in groups.items():
        for number, (drawing, _) in enumerate(group):
            sheet.picture(f"opening/{name}_{number}.png", FIT, drawing)
        yield arriving(name, [sprite(f"opening/{name}_{number}.png", at=at) for number, (_, at) in enumerate(group)])


def role(look, pose, scale, turn=0):
    return place(place(rig.posed(look, pose), 0, 58), scale=scale, turn=turn)


def pet(critter):
    return place(place(flatten(hovering(critter, 0.2)), 0, 34), scale=1.3)


def flash():
    return sprite("kit/ring.png", name="p10", at=ui.MIDDLE, color=CREAM, opacity=0)


def parade(sheet):
    """Pets that hop across the meadow in single file, out of sight at both ends of the loop.

    The parade stands on the backdrop, which reaches past the screen; the game shows it there too.
    """
    hops = tween(*((frame, (0, 22 * (step % 2)), "quadIn" if step % 2 else "quadOut")
                   for step, frame in enumerate(range(0, PARADE_FRAMES + 1, HOP_FRAMES // 2))))
    for number, critter in enumerate(PARADE):
        picture = f"opening/pet_{number}.png"
        sheet.picture(picture, FIT, place(flatten(bounding(critter, 0.25)), scale=0.8))
        behind, lag = PARADE_SPACING * number, 4 * number
        walk = tween((0, ui.on_backdrop(PARADE_FROM - behind, PARADE_FEET)),
                     (PARADE_FRAMES, ui.on_backdrop(PARADE_TO - behind, PARADE_FEET)))
        own_hops = [(frame + lag, *rest) for frame, *rest in hops if frame + lag <= PARADE_FRAMES]
        yield node(sprite(picture, keys={"position": own_hops}), keys={"position": walk})


def prompt():
    return flat(centred_box(392, 68, 34), INK, 0.55) + title("Tap to start", 0, 14, 46, GOLD)
