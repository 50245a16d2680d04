"""The third landscape, a pastel town on snowy heights under white-capped peaks, and the sky of the coin bonus."""
import math
import random

from draw import CORAL, CREAM, GOLD, LIME, PINK, SKY, TEAL, VIOLET, WHITE, box, circle, clip, fade, faint, flat, glow, line, place, twinkle
from kit.scenery import STRIP, SKY_SIZE, balloon, bush, clouds, crest, hills, pine, repeating, town_strip, tree
from pipeline.raster import TOP_LEFT


def build(out):
    out.picture("tmx/buildbg.png", SKY_SIZE, day_sky(), TOP_LEFT)
    out.picture("tmx/buildFar.png", (STRIP, 340), town_strip(230, 190, "#b4c7f4", WHITE, 3), TOP_LEFT)
    out.picture("tmx/buildNear.png", (STRIP, 300), suburb(), TOP_LEFT)
    # The game stands a strip of this height exactly on the bottom of the screen.
    out.picture("tmx/buildGrass.png", (STRIP, 150), meadow(), TOP_LEFT)
    out.picture("tmx/sky_bg.png", SKY_SIZE, bonus_sky(), TOP_LEFT)
    out.picture("tmx/sky_road.png", (STRIP, 130), rainbow_road(), TOP_LEFT)


def day_sky():
    peaks = "".join(place(mountain(), x, 470, scale) for x, scale in ((120, 1), (330, 0.72), (800, 0.85)))
    return (fade(box(0, 0, *SKY_SIZE), "#4db8ff", "#a8e4ff", "#ffe9cf", "#ffd3c2") + glow(620, 230, 300, CREAM)
            + repeating(peaks, STRIP)
            + clouds(((170, 150, 0.95, 0.9), (520, 110, 0.6, 0.7), (820, 190, 1.05, 0.9)))
            + place(faint(balloon(CORAL[0], CREAM), 0.9), 400, 200, 0.7))


def mountain():
    shape = "M-260 60L-22 -250Q0 -274 22 -250L260 60Z"
    snow = flat("M-90 -280H90V-176L48 -196L20 -170L-8 -198L-42 -172L-90 -200Z", WHITE, 0.75)
    return fade(shape, "#b9d2fa", "#cfdcf7", ("#ffe9cf", 0)) + clip(shape, snow)


def suburb():
    """Frosted firs and pink blossom trees on snowy slopes, for both the icing-topped and the frozen heights."""
    firs = "".join(place(frosted_fir(), x, crest(x, STRIP, 160, 20, 1) + 8, scale) for x, scale in (
        (70, 0.9), (150, 0.7), (360, 1), (650, 0.85), (720, 0.65)))
    blossom = "".join(place(tree("#f7b6d6", "#a08aa8"), x, crest(x, STRIP, 160, 20, 1) + 8, scale) for x, scale in (
        (300, 0.7), (860, 0.85)))
    return (town_strip(200, 158, "#a9b4ec", GOLD[0], 8, "#c795d0") + repeating(firs + blossom, STRIP)
            + hills(STRIP, 160, 20, "#dfe9fb", 1, rim=WHITE))


def frosted_fir():
    """A fir with snow on each tier."""
    return pine("#7fb7c9", "#8a7a98") + "".join(flat(f"M0 {y - 46}L{r * 0.45} {y - 25}Q0 {y - 20} {-r * 0.45} {y - 25}Z", WHITE, 0.9)
                                                for y, r in ((-20, 36), (-46, 29), (-72, 21)))


def meadow():
    drifts = "".join(place(bush("#eef4ff"), x, crest(x, STRIP, 80, 16, 4, 3) + 4, 0.9) for x in range(60, STRIP, 190))
    return drifts + hills(STRIP, 80, 16, "#cfdcf5", 4, 3, WHITE)


def bonus_sky():
    dice = random.Random(7)
    stars = "".join(flat(twinkle(dice.uniform(12, STRIP - 12), dice.uniform(10, 420), dice.uniform(3, 10)), WHITE,
                         dice.uniform(0.4, 0.9))
                    for _ in range(48))
    moon = (glow(700, 170, 150, CREAM, 0.6) + flat(circle(700, 170, 54), "#fff6dc")
            + flat(circle(682, 156, 10) + circle(718, 190, 13), "#f6e2cc"))

    def bank(y, colour, shade):
        return repeating(clouds([(x, y + dice.uniform(-18, 18), 1.5, 1) for x in range(0, STRIP, 160)], colour,
                                shade), STRIP)

    return (fade(box(0, 0, *SKY_SIZE), "#7f7cf0", "#b79cf7", "#ffc4e4", "#ffe4d6") + stars + moon
            + clouds(((180, 200, 0.8, 0.45), (470, 110, 0.55, 0.35)), WHITE, PINK[0])
            + bank(530, "#ffdcee", "#ffd2e8") + bank(604, "#fff0f6", "#ffe4f0"))


def rainbow_road():
    wave = "M" + "L".join(f"{x} {40 + 30 * math.sin(2 * math.pi * x / STRIP):.1f}" for x in range(-16, STRIP + 24, 8))
    return faint("".join(place(line(wave, hue[0], 11), 0, 10 * i)
                         for i, hue in enumerate((CORAL, GOLD, LIME, TEAL, SKY, VIOLET))), 0.7)
