"""The wait overlay and the nickname dialog."""
from draw import CORAL, GOLD, INK, LIME, circle, place, polar, solid
from kit import ui
from pipeline.layout import TEXT_FONT, button, field, sprite

TEXTS = {
    "nickname_err1": "Type a nickname first.",
    "nickname_err2": "That nickname is too long. Try a shorter one.",
    "bad_word": "That nickname isn't allowed. Please pick another.",
}


def build(out):
    out.dictionary("desxml/des.xml", TEXTS)
    out.picture("Rank/pic_net_wait.png", (128, 128), spinner())
    out.layout("res/csb/netwaitlayer.csb", wait_overlay())
    out.layout("res/csb/modyfyNickNameLayer.csb", nickname_dialog(), size=ui.SCREEN)


def spinner():
    return "".join(place(solid(circle(0, 0, 6 + 1.3 * i), GOLD, 2, outline=3), *polar(44, 45 * i)) for i in range(8))


def wait_overlay():
    """Centred on the origin, because it also shows in a run."""
    panel = ui.window(
        "Still waiting", (560, 310),
        ui.paragraph("The server hasn't answered yet.", (480, 80), 30, at=(280, 190)),
        ui.push_button("Wait", hue=LIME, name="Button_1", at=(400, 84)),
        ui.push_button("Close", hue=CORAL, name="Button_2", at=(160, 84)),
        close=None, name="Sprite_1", at=(0, 0))
    return [sprite("Rank/pic_net_wait.png", name="pic_net_wait_456_1", at=(0, 20)),
            ui.heading("Connecting...", 28, at=(0, -76)), panel]


def head_choice(head):
    x, y = 640 + 122 * (head - 3.5), 438
    return [button(f"pic_head_role{head}.png", name=f"btn_role{head}_bg", at=(x, y)),
            ui.highlight((120, 120), name=f"pic_head__s_bg_{head}", at=(x, y)),
            ui.card((56, 56), ui.glyph("check", 32, at=(28, 31)), hue=LIME, scale=0.7, name=f"pic_sel_{head}", at=(x + 42, y - 44))]


def nickname_dialog():
    return [
        ui.window("Your profile", (840, 540), close=None, at=(640, 350)),
        ui.close_button(name="Button_7", at=(1040, 598)),
        ui.heading("Pick a face", 28, GOLD[0], at=(640, 534)),
        ui.inset((764, 136), at=(640, 438)),
        [head_choice(head) for head in range(1, 7)],
        ui.heading("Nickname", 28, GOLD[0], at=(640, 334)),
        ui.card((620, 80), ui.glyph("edit", 36, at=(580, 43)), at=(640, 266)),
        field(name="TextField_1", placeholder="Tap here and type", font=TEXT_FONT, font_size=32, text_color=INK,
              # The game takes at most 32 bytes.
              align="center", max_length=32, size=(520, 64), at=(630, 269)),
        ui.push_button("Save", hue=LIME, symbol="check", name="btn_ok", at=(640, 162)),
    ]
