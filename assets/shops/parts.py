"""What the shops' and the pet screens' layouts have in common."""
from draw import GOLD, LIME
from kit import ui
from pipeline.layout import node, panel

MENU_DUSK = "shops/dusk.png"


def veil(*children, alpha=200, **fields):
    """A dialog's dimmed screen, which takes every touch that misses the dialog."""
    return panel(*children, size=ui.SCREEN, fill=f"#000000{alpha:02x}", touch=True, reaches_edges=True, **fields)


def tick(**fields):
    return ui.card((56, 56), ui.glyph("check", 32, at=(28, 31)), hue=LIME, **fields)


def rarity_stars(pixels, **fields):
    """One hidden row for each pet type. Type 0 is the rarest."""
    def row(count):
        return [ui.icon("star", pixels, at=((i - (count - 1) / 2) * pixels, 0)) for i in range(count)]

    return [node(row(kind or 5), name=f"star{kind}", visible=False, **fields) for kind in range(5)]


def perk_lines(x, top, step, font_size, colour=GOLD[0]):
    """The six lines that describe a pet."""
    return [ui.label("", font_size, colour, name=f"txt{i + 1}", tag=i + 1, at=(x, top - step * i)) for i in range(6)]
