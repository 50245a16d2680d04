"""The panel and the cells of the gold, life and diamond dialogs. The game adds each offer's picture and amount."""
from draw import CORAL, GOLD, LIME, SKY, WHITE
from kit import ui
from pipeline.layout import node, scroll, sprite

CELL = (270, 410)
# The game lays the offers this far apart; the shelf shows four whole ones, at either end.
PITCH = 300
SHELF = (3 * PITCH + CELL[0], CELL[1])
PANEL = (SHELF[0] + 60, 532)
TITLES = (("diamond", "Diamonds", SKY), ("coin", "Gold", GOLD), ("hp", "Lives", CORAL))


def build(out):
    out.dictionary("desxml/des.xml", {"diamond_tip": "You don't have enough diamonds.",
                                      "gold_full": "You have all the gold you can carry.",
                                      "life_full": "You have all the lives you can keep."})
    titles = [ui.ribbon(caption, 360, hue, name=f"pic_title_{name}", at=(PANEL[0] / 2, 522)) for name, caption, hue in TITLES]
    offers = scroll(name="ScrollView_1", direction="horizontal", clip=True, size=SHELF, at=(30, 72), snap_step=PITCH)
    # The game hides the hint once the last offer is in view.
    middle = PANEL[0] / 2
    hint = node(ui.label("Drag for more", at=(middle - 10, 50)), ui.glyph("right", 22, at=(middle + 72, 49)), name="dragHint")
    # Low enough that the close button on its corner keeps clear of the title's round button behind it.
    out.layout("res/csb/addGoldLayer.csb", ui.frame(PANEL, offers, hint, titles, name="BG", at=(0, -36)))
    # The game looks for the price beside the button, not inside it.
    out.layout("res/csb/shop_cube_3.csb", cell("", ui.icon("gem", 40, at=(58, 36))),
               ui.heading("", 32, name="Text_1", at=(158, 45)), size=CELL)
    out.layout("res/csb/shop_cube_1.csb", cell("Free"), size=CELL)


def cell(caption, symbol=None):
    return [ui.inset((CELL[0], 384), at=(CELL[0] / 2, 192)), ui.pill((246, 76), at=(135, 316)),
            sprite("kit/rays.png", color=WHITE, opacity=70, at=(131, 186), scale=0.95),
            ui.push_button(caption, symbol, hue=LIME, size=(200, 66), name="button_1", at=(135, 41))]
