"""The exit dialog, and the panel and button of tips and confirmations."""
from cast import rig
from cast.looks import LOOKS
from draw import CORAL, GOLD, LIME, place
from kit import ui
from kit.faces import button_face, inset_face, window_face
from kit.icons import gold_star
from pipeline.layout import sprite

NOTICE = (620, 320)


def build(out):
    stars = "".join(place(gold_star(), x, y, scale, turn) for x, y, scale, turn in (
        (-46, -100, 0.55, -16), (46, -100, 0.55, 16), (0, -106, 0.8, 0)))
    # A tip is written 30 above the middle, a shop's offer on it.
    out.picture("buySureBg.png", NOTICE, window_face(*NOTICE) + place(inset_face(540, 176), 0, -12) + stars)
    out.picture("busure.png", (200, 80), button_face(200, 80, LIME, "OK"))

    out.picture("UI/exit_wave.png", (190, 220), place(rig.posed(LOOKS[0], rig.GREETING), 8, 102, 1.5))
    out.layout("res/csb/ExitFloorLayer.csb", ui.window(
        "Leaving already?", (640, 400),
        sprite("UI/exit_wave.png", at=(140, 240)),
        ui.heading("Quit the game?", 38, GOLD[0], at=(410, 272)),
        ui.paragraph("Your coins, stars and pets will wait for you.", (330, 80), 28, at=(410, 200)),
        ui.push_button("Quit", hue=CORAL, name="btnExitSmall", at=(190, 78)),
        ui.push_button("Stay", hue=LIME, name="btnReturn", at=(450, 78)),
        name="exitFloor", close=None), size=ui.SCREEN)

    out.layout("res/csb/buySure.csb", ui.window(
        "Buy this?", NOTICE, ui.push_button("Buy", hue=LIME, name="Button_buy", at=ui.middle(NOTICE, 0, -20)),
        name="Image_4", close=None), size=ui.SCREEN)
