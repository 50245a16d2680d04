"""The shared drawing library. A drawing is an SVG fragment in a string, with y pointing down; add them to stack them."""
from draw.paint import (clip, eye, fade, faint, flat, glow, gradient, line, mirror, place, solid, stretch, tube)
from draw.palette import (CLAY, CORAL, CREAM, GOLD, INK, LIME, NIGHT, ORANGE, PAPER, PINK, SKIN, SKY, SLATE, SNOW, TEAL,
                          VIOLET, WHITE, mix)
from draw.shapes import arc, box, centred_box, circle, oval, polar, polygon, star, twinkle
from draw.text import TEXT_FACE, TITLE_FACE, fitting_size, ink_span, lettering, prose, text_width, title
