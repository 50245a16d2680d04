"""The pop-up that shows what the player has just been given."""
from draw import GOLD, LIME
from kit import ui
from pipeline.layout import node, sprite


def build(out):
    out.layout("res/csb/CommonAwardLayer.csb", ui.window("Hooray!", (760, 590), close=None, hue=GOLD, at=(640, 335)),
               slot(1, 640), slot(2, 940),
               ui.push_button("Claim", hue=LIME, size=(260, 84), name="btn_getaward", at=(640, 114)), size=ui.SCREEN)


def slot(number, x):
    """It shows gold unless the game says otherwise. Both slots move 150 to the left when there are two awards."""
    return node(sprite("4.png", name="sp_effect", scale=1.15), sprite("UI/pic_gold1.png", name="Sprite_3"),
                ui.paragraph("", (296, 104), 28, name="Text_2", at=(0, -186)), name=f"bg_node_{number}", at=(x, 404))
