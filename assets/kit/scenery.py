"""Things for landscapes. Scenery has no ink, and pales toward the sky with distance."""
import math
import random

from draw import SKY, WHITE, box, circle, clip, faint, flat, line, mix, oval, place

# The width of a run's background strips, and the size of the farthest.
STRIP = 960
SKY_SIZE = (STRIP, 640)


def repeating(drawing, width):
    """What leaves a strip at one side comes back at the other."""
    return "".join(place(drawing, x) for x in (-width, 0, width))


def cloud(colour=WHITE, shade=SKY[0]):
    puffs = box(-84, 0, 176, 36, 18) + oval(-32, 2, 31, 28) + oval(14, -8, 39, 38) + oval(56, 8, 23, 21)
    return clip(puffs, flat(box(-90, -50, 190, 90), shade) + place(flat(puffs, colour), -3, -8))


def clouds(places, colour=WHITE, shade=SKY[0]):
    """`places` holds (x, y, scale, opacity)."""
    return "".join(place(faint(cloud(colour, shade), opacity), x, y, scale) for x, y, scale, opacity in places)


def crest(x, width, floor, rise, shift, waves=2):
    """The height of a line of hills that repeats after `width`."""
    turn = 2 * math.pi * x / width
    return floor - rise * (1 + 0.7 * math.sin(waves * turn + shift) + 0.3 * math.sin((waves + 1) * turn + 2.3 * shift))


def hills(width, floor, rise, colour, shift, waves=2, rim=None):
    ridge = "L".join(f"{x} {crest(x, width, floor, rise, shift, waves):.1f}" for x in range(-16, width + 24, 8))
    shape = f"M{ridge}V1000H-16Z"
    return flat(shape, colour) + (clip(shape, line(f"M{ridge}", rim, 14)) if rim else "")


def town(width, floor, tallest, wall, window, seed, roof=None):
    """A row of houses that fills the width exactly."""
    dice = random.Random(seed)
    shares = [dice.uniform(56, 104) for _ in range(round(width / 84))]
    x, houses = 0, []
    for share in shares:
        w = share * width / sum(shares)
        houses.append(_house(dice, x, floor, w - dice.uniform(0, 10), dice.uniform(tallest / 2, tallest), wall,
                             window, roof or wall))
        x += w
    return "".join(houses)


def town_strip(floor, tallest, wall, window, seed, roof=None):
    """A town that repeats, with its join inside a house."""
    return repeating(place(town(STRIP, floor, tallest, wall, window, seed, roof), -8), STRIP)


def _house(dice, x, floor, w, h, wall, window, roof):
    top, centre = floor - h, x + w / 2
    cap = dice.choice([f"M{x - 5} {top + 2}L{centre} {top - 34}L{x + w + 5} {top + 2}Z", circle(centre, top, w / 2.7),
                       box(x + 10, top - 18, 14, 24, 3) + box(x - 3, top - 4, w + 6, 8, 3),
                       f"M{x - 4} {top + 2}L{x + 12} {top - 20}H{x + w - 12}L{x + w + 4} {top + 2}Z"])
    columns = max(1, int((w - 14) // 22))
    panes = [flat(box(centre + 22 * (column - columns / 2) + 6, y, 10, 15, 4), window, dice.choice([0.2, 0.45, 0.9]))
             for column in range(columns) for y in range(int(top) + 18, int(floor), 32)]
    return (flat(cap, roof) + flat(box(x, top, w, h + 300, 4), wall)
            + flat(box(x + w - 8, top + 2, 8, h + 300), mix(wall, "#40308a", 0.1)) + "".join(panes))


def tree(leaves, trunk):
    """About 110 high, standing on the origin."""
    top = circle(0, -78, 30) + circle(-24, -54, 24) + circle(25, -55, 24) + circle(0, -50, 22)
    return (flat(box(-6, -40, 12, 52, 4), trunk)
            + clip(top, flat(top, mix(leaves, "#1d5a78", 0.2)) + place(flat(top, leaves), -5, -8)
                   + flat(oval(-10, -92, 12, 7), WHITE, 0.2)))


def pine(leaves, trunk):
    tiers = "".join(f"M0 {y - 46}L{r} {y}Q0 {y + 10} {-r} {y}Z" for y, r in ((-20, 36), (-46, 29), (-72, 21)))
    return (flat(box(-5, -24, 10, 36), trunk) + flat(tiers, leaves)
            + clip(tiers, flat(box(2, -130, 50, 130), mix(leaves, "#1d3a78", 0.16))))


def bush(leaves):
    mound = circle(-26, -4, 20) + circle(0, -14, 26) + circle(28, -3, 19)
    return clip(mound, flat(mound, mix(leaves, WHITE, 0.18)) + place(flat(mound, leaves), 2, 6))


def balloon(first, second):
    skin = "M0 34Q-34 8 -32 -12A32 31 0 0 1 32 -12Q34 8 0 34Z"
    stripes = (flat(oval(0, -4, 20, 42), second) + flat(oval(0, -4, 8, 42), first)
               + flat(oval(34, 10, 18, 50), "#40308a", 0.12))
    return (line("M-7 28L-5 42M7 28L5 42", "#b08a80", 1.5) + flat(box(-7, 41, 14, 10, 3), "#c99a7a")
            + flat(skin, first) + clip(skin, stripes))
