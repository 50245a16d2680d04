"""Colours, eyes, mouths and small pieces that the whole cast shares."""
from draw import CORAL, GOLD, INK, PINK, WHITE, flat, line, oval, place, solid, tube, twinkle

FLEECE = (WHITE, "#f7f5ff", "#c9c6ec")
IVORY = (WHITE, "#fff4dc", "#f0cfa0")
COCOA = ("#b97d55", "#8a5238", "#5f3433")
TAN = ("#e9b48a", "#cf9063", "#a8684a")
CHARCOAL = ("#8d8fbd", "#5d5c8f", "#403b6b")
ICE = ("#e4fbff", "#8fdcff", "#4fa3ea")
BERRY = ("#ff9ed0", "#f2549e", "#b52f80")

OUTLINE = 3


def piece(path, hue, depth=3, inside=""):
    return solid(path, hue, depth, inside, OUTLINE)


def cord(path, colour, width):
    """A thick stroke with an ink line around it: a limb, a stalk, a thin tail."""
    return tube(path, colour, width, OUTLINE - 0.25)


def shine(path, width=3):
    return line(path, WHITE, width, 0.55)


def bright_eye(x, r, iris):
    return (
        flat(oval(x, 0, r * 0.78, r), INK)
        + flat(oval(x, r * 0.36, r * 0.54, r * 0.48), iris)
        + flat(oval(x + r * 0.04, r * 0.04, r * 0.4, r * 0.5), INK)
        + flat(oval(x + r * 0.2, -r * 0.4, r * 0.33, r * 0.34), WHITE)
        + flat(oval(x - r * 0.28, r * 0.42, r * 0.15, r * 0.15), WHITE, 0.9)
    )


def eyes(gap, r, iris, mood="glad", lashes=False):
    """A pair of eyes around the origin. The moods are glad, bold, joy and ouch."""

    def one(side):
        x = side * gap / 2
        if mood == "joy":
            return line(f"M{x - r * .7} 2q{r * .7} {-r * 1.2} {r * 1.4} 0", INK, 3.2)
        if mood == "ouch":
            return line(f"M{x + side * r * .6} {-r * .6}L{x - side * r * .5} 0L{x + side * r * .6} {r * .6}", INK, 3.2)
        lash = line(f"M{x + side * r * .3} {-r * .85}q{side * r * .5} {r * .25} {side * r * .8} {-r * .1}", INK, 2.4)
        brow = line(f"M{x + side * r * .8} {-r * 1.35}L{x - side * r * .7} {-r * .85}", INK, 3)
        return bright_eye(x, r, iris) + (lash if lashes else "") + (brow if mood == "bold" else "")

    return one(-1) + one(1)


def grin(mood="glad"):
    if mood == "ouch":
        return solid(oval(0, 3, 4.5, 4.5), (CORAL[2],) * 3, 0, outline=2)
    if mood == "bold":
        return solid("M-6 0Q0 2 7 -1Q5 6 0 6Q-5 5 -6 0Z", (WHITE,) * 3, 0, outline=2)
    return solid("M-6 0Q0 1.5 6 -1Q6 8 0 8Q-5 7 -6 0Z", ("#a32650",) * 3, 0, flat(oval(0, 8, 5, 3.5), CORAL[0]), 2)


def cat_mouth(x, y):
    return line(f"M{x - 5} {y}q2.5 4 5 0q2.5 4 5 0", INK, 2)


def blush(y, *xs):
    return "".join(flat(oval(x, y, 5.5, 3.3), "#ff9aa8", 0.75) for x in xs)


def pointed_ear(hue, height, lining=PINK[0]):
    return piece(
        f"M-13 6Q-16 {-height * .6} -1 {-height}Q15 {-height * .55} 13 6Z",
        hue,
        3,
        flat(f"M-6 6Q-8 {-height * .4} -1 {-height * .68}Q7 {-height * .35} 6 6Z", lining),
    )


def bow(hue):
    loop = "M0 0Q8 -15 18 -11Q22 0 17 10Q8 12 0 0Z"
    return piece(loop, hue) + place(piece(loop, hue), 0, 0, 1, 180) + piece(oval(0, 0, 5, 5), hue, 2)


def crown(jewel):
    return piece("M-12 0L-15 -17L-7 -10L0 -20L7 -10L15 -17L12 0Q0 3 -12 0Z", GOLD, 2) + flat(
        oval(0, -6, 3, 3.4), jewel[1]
    )


def sparkle(x, y, r, colour=GOLD[0]):
    return flat(twinkle(x, y, r), colour)
