"""The game's name."""
from draw import (CORAL, GOLD, INK, SKY, TEAL, VIOLET, WHITE, clip, fade, flat, lettering, line, oval, place, solid,
                  star,
                  text_width, tube, twinkle)

LOGO_SIZE = (660, 330)


def logo():
    """Centred, and within LOGO_SIZE."""
    letters = [*_word("Tumble", -22, -12, 150, GOLD, (-9, 4, -4, 5, -3, 7)),
               *_word("dash", 92, 112, 150, TEAL, (4,) * 4, 12)]
    speed = tube("M-232 50H-112M-272 80H-124M-212 110H-136", CORAL[1], 13, 5)
    layers = [lambda path, hue: place(line(path, INK, 44), 0, 9), lambda path, hue: line(path, INK, 44),
              lambda path, hue: line(path, WHITE, 34), lambda path, hue: place(line(path, VIOLET[2], 18), 0, 5)]
    backing = "".join(pose(layer(path, hue)) for layer in layers for pose, path, hue in letters)
    trinkets = (place(solid(star(0, 0, 30, 16), CORAL, 5, outline=5), 280, -92, turn=16)
                + solid(twinkle(290, 26, 19), SKY, 2, outline=4))
    return place(speed + backing + "".join(pose(_face(path, hue)) for pose, path, hue in letters) + trinkets, turn=-4)


def _word(word, x, baseline, size, hue, turns, slant=0):
    """Each letter's way of being placed, its outline and its hue."""
    left = x - text_width(word, size) / 2
    for i, (letter, turn) in enumerate(zip(word, turns)):
        centre = left + text_width(word[:i + 1], size) - text_width(letter, size) / 2

        def pose(drawing, centre=centre, turn=turn):
            return place(f'<g transform="skewX({-slant})">{drawing}</g>', centre, baseline - abs(turn) / 2, turn=turn)

        yield pose, lettering(letter, 0, 0, size), hue


def _face(path, hue):
    body = flat(path, hue[2]) + clip(path, place(fade(path, hue[0], hue[1], hue[1]), -1.5, -6))
    return line(path, INK, 11) + body + clip(path, flat(oval(-10, -112, 90, 58), WHITE, 0.3))
