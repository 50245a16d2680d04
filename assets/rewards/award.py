"""The pop-up that shows what the player has just been given."""
from draw import GOLD, LIME
from kit import ui
from pipeline.layout import node, sprite


WELL = (280, 400)
MARGIN = 40
TWO_AWARD_SHIFT = 150


def build(out):
    """The panel fits its cards: one in the middle, or both once the game has moved them apart."""
    out.layout("res/csb/CommonAwardLayer.csb", panel("floor_one", WELL[0]),
               panel("floor_two", WELL[0] + 2 * TWO_AWARD_SHIFT, visible=False),
               slot(1, 640), slot(2, 640 + 2 * TWO_AWARD_SHIFT),
               ui.push_button("Claim", hue=LIME, size=(260, 84), name="btn_getaward", at=(640, 114)), size=ui.SCREEN)


def panel(name, cards_width, **fields):
    return ui.window("Hooray!", (cards_width + 2 * MARGIN, 590), close=None, hue=GOLD, name=name, at=(640, 335), **fields)


def slot(number, x):
    """A framed cell with the prize large in its light, the tallest prize (the gold sack) just fitting above the words; it shows
    gold unless the game says otherwise.

    Both slots move 150 to the left when there are two awards, so a cell is narrower than 300.
    """
    well = WELL
    return node(ui.inset(well, at=(0, -36)), ui.highlight((well[0] + 12, well[1] + 12), at=(0, -36)),
                sprite("4.png", name="sp_effect", scale=0.93, at=(0, 24)), sprite("UI/pic_gold1.png", name="Sprite_3", scale=1.25, at=(0, 24)),
                ui.paragraph("", (256, 104), 28, name="Text_2", at=(0, -172)), name=f"bg_node_{number}", at=(x, 404))
