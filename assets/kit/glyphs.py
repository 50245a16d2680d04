"""White symbols for buttons, each within 30 units of its middle."""
from draw import INK, SNOW, arc, box, circle, flat, line, oval, place, polar, polygon, solid, star, tube, WHITE


def _cut(path, inside=""):
    return solid(path, SNOW, 2.5, inside, 3.5, merged=True)


def _stroke(path, width=11):
    return line(path, INK, width + 7) + line(path, SNOW[2], width) + place(line(path, WHITE, width - 2), -0.4, -1)


def _gear():
    rim = [polar(radius, tooth + offset) for tooth in range(0, 360, 45)
           for radius, offset in ((19, -15), (26, -9), (26, 9), (19, 15))]
    return _cut(polygon(rim), flat(circle(0, 0, 8), INK))


_ARROW = "M-25 0L1 -23V-10H23V10H1V23Z"
_SPEAKER = "M-25 -9H-15L0 -21V21L-15 9H-25Z"
_CHEVRON = "M8 -18L-10 0L8 18"
_PAW = (oval(-19, -2, 6, 8) + oval(-8, -16, 6, 8.5) + oval(8, -16, 6, 8.5) + oval(19, -2, 6, 8)
        + "M0 0Q8 0 15 14Q17 24 7 23Q0 21 -7 23Q-17 24 -15 14Q-8 0 0 0Z")

GLYPHS = {
    "back": _cut(_ARROW),
    "forward": place(_cut(_ARROW), turn=180),
    "up": _cut("M0 -26L24 1H10V23H-10V1H-24Z"),
    "left": _stroke(_CHEVRON, 12),
    "right": _stroke("M-8 -18L10 0L-8 18", 12),
    "close": _stroke("M-14 -14L14 14M14 -14L-14 14"),
    "plus": _stroke("M0 -17V17M-17 0H17", 12),
    "minus": _stroke("M-17 0H17", 12),
    "check": _stroke("M-18 1L-6 14L19 -14"),
    "play": _cut("M-14 -22L23 0L-14 22Z"),
    "pause": _cut(box(-18, -20, 12, 40, 4) + box(6, -20, 12, 40, 4)),
    "restart": _stroke(arc(0, 1, 18, 85, 385), 9) + _cut("M17 -28L26 -4L1 -7Z"),
    "home": _cut("M0 -25L27 0H19V22H6V7H-6V22H-19V0H-27Z"),
    "gear": _gear(),
    "info": _cut(circle(0, -18, 6) + box(-6, -5, 12, 29, 4)),
    "help": _stroke("M-11 -13Q-10 -22 0 -22Q12 -22 12 -12Q12 -6 5 -3Q0 0 0 5", 9) + _cut(circle(0, 21, 5)),
    "alert": _cut("M-7 -24H7L4 7H-4Z" + circle(0, 20, 5.5)),
    "sound": _cut(_SPEAKER) + tube(arc(0, 0, 12, 55, 125) + arc(0, 0, 24, 50, 130), WHITE, 4.5, 3),
    "mute": _cut(_SPEAKER) + tube("M11 -7L25 7M25 -7L11 7", WHITE, 5, 3),
    "music": _cut(oval(-14, 16, 9, 7.5) + oval(13, 11, 9, 7.5) + "M-11 -18L22 -24V11H16V-12L-5 -8V16H-11Z"),
    "star": _cut(star(0, 2, 26, 13)),
    "burst": _cut(star(0, 0, 26, 14, 8)),
    "list": _stroke("M-18 -16H18M-18 0H18M-18 16H18", 8),
    "edit": place(_cut("M-8 -26H8V13L0 27L-8 13Z", line("M-8 -16H8M-8 12H8")), turn=42),
    "person": _cut(circle(0, -12, 12) + "M-21 23Q-21 4 0 4Q21 4 21 23Z"),
    "paw": _cut(_PAW),
    "car": _cut("M-26 13V0Q-26 -5 -18 -6L-11 -18H9L17 -6Q26 -5 26 3V13Z" + circle(-14, 14, 8) + circle(14, 14, 8),
                flat("M-8 -13H6L10 -6H-12Z" + circle(-14, 14, 3) + circle(14, 14, 3), INK)),
    "book": _cut("M0 -14Q12 -22 26 -18V17Q12 14 0 21Q-12 14 -26 17V-18Q-12 -22 0 -14Z", line("M0 -14V21")),
    "chat": _cut(box(-25, -21, 50, 34, 12) + "M-12 10H3L-14 25Z",
                 flat("".join(circle(x, -4, 3.2) for x in (-12, 0, 12)), INK)),
    "podium": _cut("M-26 21V-3H-9V-21H9V5H26V21Z", line("M-9 -3V21M9 5V21", INK, 2.5)),
    "power": _stroke(arc(0, 3, 19, 48, 312), 8) + _stroke("M0 -23V0", 8),
}
