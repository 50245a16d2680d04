"""Soft shapes of light, without ink."""
from draw import WHITE, centred_box, circle, clip, fade, flat, glow, gradient, line, polar, polygon, star, twinkle


def ray_fan(radius, colour=WHITE, count=12):
    half = 90 / count
    wedges = "".join(polygon([(0, 0), polar(radius * 1.1, 360 * i / count - half),
                              polar(radius * 1.1, 360 * i / count + half)])
                     for i in range(count))
    return clip(wedges, gradient(circle(0, 0, radius), [(0, colour, 1), (0.45, colour, 0.65), (1, colour, 0)],
                                 "radialGradient"))


def soft_ring(radius, colour=WHITE, hollow=0.6):
    """Brightest just inside its edge, and clear within the share `hollow` of the radius."""
    stops = [(hollow, colour, 0), (0.86, colour, 0.5), (0.94, colour, 1), (1, colour, 0)]
    return gradient(circle(0, 0, radius), stops, "radialGradient")


def streak(w, h, colour=WHITE):
    """An upright band that fades to both sides."""
    return fade(centred_box(w, h), (colour, 0), (colour, 0.9), (colour, 0), across=True)


def sparkle(radius, colour=WHITE):
    return glow(0, 0, radius * 0.7, colour) + flat(twinkle(0, 0, radius), colour)


# White, so that a layout can tint them.
LIGHTS = {
    "glow": ((96, 96), glow(0, 0, 48, WHITE, 1)),
    "sparkle": ((48, 48), sparkle(23)),
    "star": ((32, 32), flat(star(0, 1, 13, 7), WHITE) + line(star(0, 1, 13, 7), WHITE, 3)),
    "confetti": ((16, 12), flat(centred_box(14, 9, 2), WHITE)),
    "ring": ((128, 128), soft_ring(63)),
    "rays": ((256, 256), ray_fan(127)),
    "shine": ((48, 16), streak(48, 16)),
}


def add_lights(sheet, prefix, *names):
    """Adds the frames `prefix` + name + ".png"."""
    for name in names:
        sheet.picture(f"{prefix}{name}.png", *LIGHTS[name], trim=False)
