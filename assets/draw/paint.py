"""Ways to paint an outline, and to arrange what is painted."""
import itertools

from draw.palette import INK, WHITE
from draw.shapes import circle, oval

_ids = itertools.count()


def place(drawing, x=0, y=0, scale=1, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{drawing}</g>'


def stretch(drawing, x, y):
    return f'<g transform="scale({x} {y})">{drawing}</g>'


def mirror(drawing):
    return stretch(drawing, -1, 1)


def faint(drawing, opacity):
    return f'<g opacity="{opacity}">{drawing}</g>'


def clip(path, drawing):
    name = f"c{next(_ids)}"
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{drawing}</g>'


def flat(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" fill-opacity="{opacity}"/>'


def line(path, colour=INK, width=3, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def tube(path, colour, width, outline=3.5):
    """A thick line with ink around it."""
    return line(path, INK, width + 2 * outline) + line(path, colour, width)


def solid(path, hue, depth=5, inside="", outline=3.5, merged=False):
    """The house look: a lit rim above, a shade below, an ink line around.

    `inside` is painted on the shape and cut to it. With `merged`, overlapping outlines get one line around them all.
    """
    light, base, shade = hue
    lit = clip(path, flat(path, light) + place(flat(path, base), depth * 0.3, depth * 0.9))
    body = clip(path, flat(path, shade) + place(clip(path, place(lit, depth * 0.4, depth)), -depth * 0.4, -depth) + inside)
    return line(path, INK, 2 * outline) + body if merged else body + line(path, INK, outline)


def gradient(path, stops, shape='linearGradient x2="0" y2="1"'):
    """Fills with (offset, colour, opacity) stops. `shape` is the SVG element with its attributes."""
    name = f"g{next(_ids)}"
    marks = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{opacity}"/>' for at, colour, opacity in stops)
    return f'<{shape} id="{name}">{marks}</{shape.split()[0]}>' + flat(path, f"url(#{name})")


def fade(path, *colours, across=False):
    """Evenly spaced colours, or (colour, opacity) pairs, from top to bottom or from left to right."""
    stops = [(i / (len(colours) - 1), *((each, 1) if isinstance(each, str) else each)) for i, each in enumerate(colours)]
    return gradient(path, stops, "linearGradient") if across else gradient(path, stops)


def glow(x, y, r, colour=WHITE, opacity=0.8):
    return gradient(circle(x, y, r), [(0, colour, opacity), (1, colour, 0)], "radialGradient")


def eye(x, y, r):
    return (flat(oval(x, y, r * 0.78, r), INK) + flat(oval(x + r * 0.2, y - r * 0.38, r * 0.34, r * 0.36), WHITE)
            + flat(circle(x - r * 0.25, y + r * 0.45, r * 0.17), WHITE, 0.8))
