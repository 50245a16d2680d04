"""Ready-made nodes for layouts. Each is anchored at its middle and passes other keywords (`name`, `at`, `z`, ...) on.

Children are placed from their parent's bottom-left corner. Anything with a `hue` takes one from `draw`.
"""
from draw import CORAL, CREAM, GOLD, INK, LIME, PAPER, VIOLET, WHITE, fitting_size, text_width
from kit.pieces import BACKDROP_MARGIN, BUTTON_HEIGHTS, GLYPH_SIZES, HUES, ICON_SIZES, RIBBON, ROUND_SIZES
from kit.icons import ICONS
from pipeline.layout import LEFT, TEXT_FONT, TITLE_FONT, bar, button, checkbox, image, node, sprite, text

SCREEN = (1280, 720)
MIDDLE = (640, 360)
SMALLEST_TEXT = 16
# A raised face stands this far above the middle of its picture, whose bottom is shadow.
_LIFT = 4


def middle(size, dx=0, dy=0):
    """The middle of a parent of this size, or a point beside it."""
    return size[0] / 2 + dx, size[1] / 2 + dy


def heading(words, font_size=32, colour=WHITE, **fields):
    """Inked display text, for titles and numbers."""
    return text(words, font=TITLE_FONT, font_size=font_size, text_color=colour,
                outline=(INK, max(2, round(font_size / 10))), **fields)


def label(words, font_size=22, colour=CREAM, **fields):
    """Plain text. Use INK on a light card."""
    return text(words, font=TEXT_FONT, font_size=font_size, text_color=colour, **fields)


def paragraph(words, size, font_size=24, colour=CREAM, align="center", valign="center", **fields):
    """Text that wraps in an area, and shrinks if it has to."""
    return label(words, font_size, colour, size=size, align=align, valign=valign, shrink=True, **fields)


def icon(picture, pixels=44, **fields):
    """One of `kit.icons.ICONS`."""
    return _scaled(f"icon_{picture}", ICON_SIZES, pixels, fields)


def glyph(picture, pixels=32, **fields):
    """One of `kit.glyphs.GLYPHS`."""
    return _scaled(f"glyph_{picture}", GLYPH_SIZES, pixels, fields)


def backdrop(**fields):
    """The menus' landscape. It reaches past the screen's edges (see `on_backdrop`), for windows of other shapes."""
    return sprite("TitleSceneBg.png", **{"at": MIDDLE, "reaches_edges": True} | fields)


def on_backdrop(x, y):
    """Where a child of the backdrop goes to stand at this point of the screen."""
    return x + BACKDROP_MARGIN[0], y + BACKDROP_MARGIN[1]


def frame(size, *children, **fields):
    """The violet panel in its gold rim. Keep content 28 from its edges."""
    return image("kit/window.png", *children, size=size, slice=(48, 48, 48, 52), **fields)


def window(caption, size, *children, close="btnClose", hue=CORAL, **fields):
    """A frame in the middle of the screen, with a ribbon and a close button named `close` (None for none).

    The ribbon covers the top 50 of the frame.
    """
    w, h = size
    return frame(size, *children, ribbon(caption, hue=hue, at=(w / 2, h - 10), name="ribbon") if caption else None,
                 close_button(name=close, at=(w - 20, h - 22)) if close else None, **{"at": MIDDLE} | fields)


def ribbon(caption, width=None, hue=CORAL, **fields):
    """In coral, gold, sky, lime or violet. Its text is the child "title"."""
    size = (width or max(280, round(text_width(caption, 36)) + 150), RIBBON[1])
    words = heading(caption, _fitted(caption, 36, size[0] - 110), name="title", at=middle(size, 0, 8))
    return image(f"kit/ribbon_{HUES[hue]}.png", words, size=size, slice=(72, 0, 72, 0), **fields)


def inset(size, *children, **fields):
    """A dark, sunken row or well."""
    return image("kit/inset.png", *children, size=size, slice=(20, 20, 20, 20), **fields)


def card(size, *children, hue=PAPER, **fields):
    """A raised card or icon tile, at least 56 each way."""
    return image(f"kit/card_{HUES[hue]}.png", *children, size=size, slice=(26, 24, 26, 30), **fields)


def pill(size, *children, **fields):
    """A dark lozenge behind a number, at least 32 high."""
    return image("kit/pill.png", *children, size=size, slice=(17, 15, 17, 15), **fields)


def highlight(size, won=False, **fields):
    """A gold frame for what is selected, or a green one for what was won; make it 12 larger than that."""
    return image("kit/highlight_won.png" if won else "kit/highlight.png", size=size, slice=(32, 32, 32, 32), **fields)


def pedestal(width=400, **fields):
    """Feet stand about 10 above its middle."""
    return sprite("kit/pedestal.png", scale=width / 400, **fields)


def push_button(caption, *children, hue=GOLD, size=(220, 76), symbol=None, font_size=None, caption_name="caption",
                **fields):
    """At least 44 high. `symbol` names an icon or a glyph to stand before the caption."""
    w, h = size
    base = max(each for each in BUTTON_HEIGHTS if each <= h)
    side = round(h * 0.56) if symbol else 0
    gap = h * 0.08 if symbol and caption else 0
    font_size = font_size or _fitted(caption, h * 0.46, w - side - gap - h * 0.5)
    width = text_width(caption, font_size)
    content = [_symbol(symbol, side, name="symbol", at=middle(size, -(width + gap) / 2, _LIFT - 1)) if symbol else None,
               heading(caption, font_size, name=caption_name, at=middle(size, (side + gap) / 2, _LIFT))
               if caption else None]
    return button(f"kit/button_{HUES[hue]}_{base}.png", content, *children, size=size, slice=[base // 2 - 1] * 4,
                  **fields)


def price_button(currency, amount, *children, hue=LIME, size=(170, 64), **fields):
    """A green button with "coin", "gem" or "heart" and a number."""
    return push_button(str(amount), *children, hue=hue, size=size, symbol=currency, **fields)


def round_button(symbol, *children, hue=VIOLET, diameter=76, caption=None, **fields):
    """A glyph or an icon on a disc, with an optional word across its foot."""
    size = (diameter, diameter)
    return button(f"kit/round_{HUES[hue]}_{_nearest(ROUND_SIZES, diameter)}.png",
                  _symbol(symbol, round(diameter * 0.6), at=middle(size, 0, diameter * 0.035)),
                  heading(caption, 20, name="caption", at=(diameter / 2, 2)) if caption else None,
                  *children, size=size, **fields)


def close_button(**fields):
    return round_button("close", hue=CORAL, **fields)


def tab(caption, size=(200, 60), selected=False, **fields):
    """A button whose child "selected" is shown while its page is."""
    shape = {"size": size, "slice": (26, 28, 26, 14)}
    return button("kit/tab_off.png",
                  image("kit/tab_on.png", name="selected", at=middle(size), visible=selected, **shape),
                  heading(caption, _fitted(caption, 26, size[0] - 30), name="caption", at=middle(size)), **shape,
                  **fields)


def toggle(checked=True, **fields):
    """An on/off switch of 128 x 60."""
    return checkbox("kit/toggle_off.png", "kit/toggle_on.png", checked=checked, **fields)


def gauge(size, percent=100, hue=GOLD, bar_name="bar", **fields):
    """A track, best 28 high, that holds the loading bar `bar_name`."""
    fill = bar(f"kit/fill_{HUES[hue]}.png", name=bar_name, percent=percent, size=(size[0] - 8, size[1] - 8),
               slice=(11, 0, 11, 0), at=middle(size))
    return image("kit/track.png", fill, size=size, slice=(15, 0, 15, 0), **fields)


def badge(words, text_name="count", **fields):
    """A small coral count or word, such as "NEW"."""
    size = (max(36, round(text_width(words, 18)) + 22), 34)
    return image("kit/badge.png", heading(words, 18, name=text_name, at=middle(size, 0, 1)),
                 size=size, slice=(17, 0, 17, 0), **fields)


def price_tag(currency, amount, width=150, text_name="amount", **fields):
    """An icon and a number on a pill: a price, a prize or a balance."""
    return pill((width, 38), icon(currency, 46, name="icon", at=(12, 19)),
                heading(str(amount), 24, name=text_name, at=(width / 2 + 14, 20)), **fields)


def stars(earned, count=3, pixels=44, star_name="star{}", **fields):
    """A row of sockets around its position. The gold stars are named from 1, and hidden beyond `earned`."""
    places = [((i - (count - 1) / 2) * pixels, 0) for i in range(count)]
    return node([icon("star_empty", pixels, at=at) for at in places],
                [icon("star", pixels, at=at, name=star_name.format(i + 1), visible=i < earned)
                 for i, at in enumerate(places)],
                **fields)


def row(size, picture, caption, words, *children, **fields):
    """A list row: an icon on a tile, a caption and a line of text, with room on the right for a button."""
    h = size[1]
    tile = card((h - 14, h - 10), icon(picture, h * 0.6, at=middle((h - 14, h - 10), 0, 3)), at=(h / 2 + 2, h / 2 - 2))
    return inset(size, tile, heading(caption, 26, GOLD[0], name="caption", anchor=LEFT, at=(h + 8, h * 0.68)),
                 label(words, name="words", anchor=LEFT, at=(h + 10, h * 0.3)), *children, **fields)


def _symbol(picture, pixels, **fields):
    return (icon if picture in ICONS else glyph)(picture, pixels, **fields)


def _nearest(sizes, pixels):
    return next((size for size in sizes if size * 1.1 >= pixels), sizes[-1])


def _scaled(stem, sizes, pixels, fields):
    size = _nearest(sizes, pixels)
    return sprite(f"kit/{stem}_{size}.png", **{"scale": pixels / size} | fields)


def _fitted(words, font_size, width):
    return max(SMALLEST_TEXT, int(fitting_size(words or " ", font_size, width)))
