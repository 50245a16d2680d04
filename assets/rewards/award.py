"""The pop-up that shows what the player has just been given."""
from draw import GOLD, LIME
from kit import ui
from pipeline.layout import node, sprite


def build(out):
    out.layout("res/csb/CommonAwardLayer.csb", slot(1, 640), slot(2, 940), congratulations(),
               ui.push_button("Claim", hue=LIME, size=(260, 84), name="btn_getaward", at=(640, 110)), size=ui.SCREEN)


def congratulations():
    return ui.ribbon("Hooray!", 400, hue=GOLD, at=(640, 604))


def slot(number, x):
    """It shows gold unless the game says otherwise. Both slots move 150 to the left when there are two awards."""
    return node(sprite("4.png", name="sp_effect", scale=1.35), sprite("UI/pic_gold1.png", name="Sprite_3"),
                ui.paragraph("", (290, 104), 30, name="Text_2", at=(0, -172)), name=f"bg_node_{number}", at=(x, 396))
