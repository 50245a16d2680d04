"""Pieces that several menu layouts share."""
from draw import CREAM, GOLD, INK, NIGHT
from kit import ui
from kit.icons import ICONS, sized
from kit.lights import add_lights
from pipeline.layout import LEFT, node, panel

# The start button's gleams are placed for this size.
START_SIZE = (360, 110)


def shield(opacity=0, **fields):
    """Takes the touches that miss a window's buttons. It reaches past the edges of any screen, and of any window."""
    return panel(size=(4000, 2000), at=(-1400, -700), touch=True, fill=f"{INK}{opacity:02x}" if opacity else None,
                 reaches_edges=True, **fields)


def start_button(caption, **fields):
    return ui.push_button(caption, size=START_SIZE, **fields)


def bonus_box(width, rows, *children, **fields):
    """What the selection adds to score and coins. The game writes the figures; `rows` are their heights."""
    upper, lower = rows
    card = ui.card((width, 108), hue=NIGHT, at=(width / 2, (upper + lower) / 2 + 2))
    captions = [ui.label(words, 22, CREAM, anchor=LEFT, at=(20, y)) for words, y in zip(("Score", "Coins"), rows)]
    return node(card, ui.heading("Bonus", 22, GOLD[0], at=(width / 2, upper + 34)), captions, *children, **fields)


def lights(out, sheet, *names):
    """Puts soft lights into a sheet of the preload lists, and returns their frames."""
    prefix = f"menu/{sheet.replace('/', '_')}_"
    add_lights(out.sheet(sheet), prefix, *names)
    return [f"{prefix}{name}.png" for name in names]


def icon_frame(out, sheet, icon, pixels):
    name = f"menu/{sheet}_{icon}.png"
    out.sheet(sheet).picture(name, (pixels, pixels), sized(ICONS[icon], pixels))
    return name
