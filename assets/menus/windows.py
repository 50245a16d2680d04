"""Settings, help and about; and the run's pause window, death board and score tip."""
from draw import CORAL, GOLD, INK, LIME, NIGHT, PAPER, SKIN, SKY, WHITE, box, centred_box, clip, flat, line, oval, place, solid, title
from kit.glyphs import GLYPHS
from kit import ui
from kit.logo import logo
from menus.parts import shield
from pipeline.layout import LEFT, button, node, sprite

SWITCH = (212, 62)
# The game slides the knobs between 655 (on) and 745 or 755 (off).
SWITCH_X = 700
KNOB = (94, 56)


def switch_track():
    """A dark groove with a coral Off on the left and a green On on the right; the knob covers the one that does not apply."""
    groove = centred_box(SWITCH[0] - 8, SWITCH[1] - 6, 28)
    off = solid(box(-92, -21, 86, 42, 21), CORAL, 3, outline=0)
    on = solid(box(6, -21, 86, 42, 21), LIME, 3, outline=0)
    signs = place(GLYPHS["close"], -72, 0, 0.42) + place(GLYPHS["check"], 25, 0, 0.45)
    return (flat(groove, NIGHT[2]) + place(flat(groove, NIGHT[1]), 0, 4) + off + on + line(groove, INK, 4) + signs
            + title("Off", -35, 8, 24) + title("On", 62, 8, 24))


def switch(number, caption, symbol, y):
    # A plain knob: it slides over the half that does not apply.
    return [ui.glyph(symbol, 44, at=(436, y)), ui.heading(caption, 32, anchor=LEFT, at=(472, y)),
            button("menu/switch.png", name=f"bt_{number}", at=(SWITCH_X, y)),
            sprite("menu/switch_knob.png", name=f"sp{number}", at=(655, y - 2))]


def knob():
    """A round-ended slider with a dimple to take hold of."""
    return solid(centred_box(*KNOB, 26), PAPER, 5) + flat(oval(-2, -1, 14, 11), SKIN[2], 0.5) + flat(oval(-4, -4, 9, 6), WHITE, 0.8)


def settings(out):
    out.picture("menu/switch.png", SWITCH, switch_track())
    out.picture("menu/switch_knob.png", (KNOB[0] + 8, KNOB[1] + 8), knob())
    window = ui.window("Settings", (560, 420), ui.push_button("Profile", hue=SKY, symbol="person", name="bt_ext", at=(160, 86)),
                       ui.push_button("Help", hue=SKY, symbol="help", name="bt_kf", at=(400, 86)), close=None, name="bg")
    out.layout("res/csb/setting.csb", window, switch(1, "Music", "music", 440), switch(2, "Sound", "sound", 350),
               ui.close_button(name="bt_close", at=(900, 548)), size=ui.SCREEN)


def information(out):
    out.dictionary("desxml/des.xml", {"customer_info": "Tap left to strike, right to jump.", "customer_service_phone": "Stuck? Tap ? on the title screen.",
                                      # The player's id follows, on platforms that have one, so the line ends here otherwise.
                                      "userid": "Thanks for playing, runner! "})
    lines = [node(name=f"des{i}", at=(640, y)) for i, y in ((1, 450), (2, 360), (3, 240))]
    wells = [ui.inset((560, 76), at=(640, y)) for y in (450, 360)]
    out.layout("res/csb/faq.csb", ui.window("Help", (640, 420), close=None), wells, lines, ui.close_button(name="Button_1", at=(940, 548)), size=ui.SCREEN)
    out.layout("res/csb/about.csb", ui.window("About", (640, 420), close=None), sprite("menu/logo.png", at=(640, 390), scale=0.8),
               ui.label("Drawn, composed and coded by its developers.", 24, at=(640, 230)), ui.close_button(name="btn_close", at=(940, 548)), size=ui.SCREEN)


def run_window(caption, size, main_button, *children, y=-10):
    """Centred on the origin, since the run's screen has no fixed width."""
    half = size[0] / 2
    return ui.window(caption, size, main_button, *children, ui.push_button("Restart", hue=SKY, symbol="restart", name="btnRestart", at=(half - 118, 80)),
                     ui.push_button("Leave", hue=CORAL, symbol="home", name="btnOver", at=(half + 118, 80)), close=None, name="PauseFloor", at=(0, y))


def run_windows(out):
    carry_on = ui.push_button("Continue", size=(340, 96), symbol="play", name="btnReturn", at=(270, 196))
    out.layout("res/csb/PauseView.csb", shield(130), run_window("Paused", (540, 330), carry_on))

    revive = ui.push_button("Revive", hue=LIME, size=(340, 96), name="btnReturn", at=(270, 186))
    heart = ui.icon("heart", 88, at=(270, 334))
    # Low enough that its ribbon leaves the distance readable on a screen only 960 wide.
    y = -35
    out.layout("res/csb/PauseView_over.csb", shield(110),
               run_window("Ouch!", (540, 440), revive, heart, ui.label("Get up and dash on, for free!", 26, at=(270, 266)), y=y),
               ui.icon("heart", 88, name="Sprite_2", at=(0, y - 220 + 334)))


def score_tip(out):
    def figure(name, y, colour):
        return ui.heading("", 24, colour, name=name, anchor=(1, 0.5), at=(214, y))

    rival = ui.paragraph("", (104, 28), 20, align="left", name="enemy_tx", anchor=LEFT, at=(16, 66))
    board = ui.inset((228, 92), ui.inset((228, 92), at=(114, 46)), rival, figure("node_enemy_score", 66, CORAL[0]), ui.label("You", 20, anchor=LEFT, at=(16, 28)),
                     figure("node_my_score", 28, LIME[0]), name="sp_battle_sp")
    out.layout("res/csb/battle_tip.csb", board)


def build(out):
    for part in (settings, information, run_windows, score_tip):
        part(out)
