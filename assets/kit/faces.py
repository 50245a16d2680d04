"""The kit's surfaces as drawings, centred and filling a picture of the given size, shadow included.

The sheet is made from these. Use them directly where the game asks for a button or a panel as a file of its own.
"""
from draw import (CORAL, GOLD, INK, NIGHT, PAPER, SLATE, VIOLET, WHITE, box, centred_box, circle, fitting_size, flat,
                  line,
                  mirror, mix, oval, place, solid, title)
from kit.icons import sized

PANEL = (VIOLET[2], "#6a45d1", VIOLET[2])
SHADOW, MARGIN = 5, 3


def _raised(w, h, r):
    """The outline of something that leaves room for its ink and shadow, and that shadow."""
    left, top, size = MARGIN - w / 2, MARGIN - h / 2, (w - 2 * MARGIN, h - 2 * MARGIN - SHADOW)
    r = min(r, size[1] / 2)
    return box(left, top, *size, r), flat(box(left - 1, top + SHADOW + 2, size[0] + 2, size[1], r), INK, 0.4)


def button_face(w, h, hue, caption="", icon=""):
    path, shadow = _raised(w, h, min(26, h * 0.36))
    gloss = flat(box(12 - w / 2, 9 - h / 2, w - 24, h * 0.27, h * 0.135), WHITE, 0.27)
    icon_room = h * 0.6 if icon else 0
    face = place(sized(icon, icon_room), (h * 0.52 - w / 2) if caption else 0, -3) if icon else ""
    if caption:
        size = fitting_size(caption, h * 0.45, w - icon_room - h * 0.55)
        face += title(caption, icon_room / 2, size * 0.35 - 5, size)
    return shadow + solid(path, hue, h / 10, gloss, 4 if h > 50 else 3.5) + face


def round_face(diameter, hue, glyph=""):
    r = diameter / 2 - MARGIN - 2
    gloss = flat(oval(0, -r * 0.5 - 2, r * 0.62, r * 0.32), WHITE, 0.22)
    return (flat(circle(0, 3, r + 1), INK, 0.4)
            + solid(circle(0, -2, r), hue, r / 6, gloss, 4 if diameter > 60 else 3.2)
            + place(sized(glyph, r * 1.3), 0, -3))


def window_face(w, h, rim=GOLD, inside=PANEL):
    path, shadow = _raised(w, h, 34)
    return (shadow + solid(path, rim, 6, outline=4)
            + solid(box(15 - w / 2, 15 - h / 2, w - 30, h - 37, 23), inside, 6, outline=3))


def ribbon_face(w, h, hue=CORAL, caption=""):
    """A title plate with a folded tail at each end."""
    edge, top, bottom = w / 2 - MARGIN, 20 - h / 2, h / 2 - MARGIN
    tail = solid(f"M{edge - 56} {top}H{edge}L{edge - 15} {(top + bottom) / 2}L{edge} {bottom}H{edge - 56}Z",
                 (hue[1], hue[2], mix(hue[2], INK, 0.3)), 4)
    return tail + mirror(tail) + place(button_face(w - 64, h - 6, hue, caption), 0, -3)


def card_face(w, h, hue=PAPER):
    path, shadow = _raised(w, h, 18)
    return shadow + solid(path, hue, 5)


def tile_face(side, hue=PAPER):
    """The square behind an icon."""
    return solid(centred_box(side - 5, side - 5, side * 0.22), hue, 4)


def inset_face(w, h, radius=18, opacity=0.45):
    """A dark, sunken row."""
    return flat(centred_box(w - 2, h - 2, min(radius, h / 2 - 1)), INK, opacity)


def highlight_face(w, h, hue=GOLD):
    """A bright frame to lay over what is selected."""
    path = centred_box(w - 16, h - 16, 20)
    return line(path, hue[0], 15, 0.3) + line(path, INK, 10) + line(path, hue[1], 5.5)


def tab_face(w, h, hue):
    left, top = MARGIN - w / 2, MARGIN - h / 2
    path = f"M{left} {-top}V{top + 20}q0 -20 20 -20H{-left - 20}q20 0 20 20V{-top}Z"
    return solid(path, hue, 5, flat(box(left + 10, top + 6, w - 26, 14, 7), WHITE, 0.22))


def track_face(w, h):
    return solid(centred_box(w - 4, h - 4, h / 2 - 2), (NIGHT[2], "#43326e", "#43326e"), 3, outline=3)


def fill_face(w, h, hue):
    """The coloured part of a gauge; it has no ink of its own."""
    return solid(centred_box(w, h, h / 2), hue, h / 5, outline=0)


def pedestal_face(w, h):
    rx, ry = w / 2 - 4, h * 0.32
    side = solid(f"M{-rx} -8V8A{rx} {ry} 0 0 0 {rx} 8V-8Z", VIOLET, 5, outline=4)
    return side + solid(oval(0, -8, rx, ry), SLATE, 5, line(oval(0, -9, rx * 0.8, ry * 0.68), WHITE, 3, 0.5), 4)
