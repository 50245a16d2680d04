"""Before and after a match: the search for a rival, and the verdict."""
from draw import CORAL, GOLD, INK, PAPER, SKY, VIOLET, WHITE, circle, flat, line, tube
from kit import ui
from online.emblems import SHEET, STADIUM, stadium_margins
from online.versus import ROOMS
from pipeline.layout import LEFT, node, sprite, sway

VIP_GOLD_PERCENT = (20, 30, 50)


def build(out):
    out.sheet(SHEET).picture("pic_match_find_45.png", (160, 160), magnifier())
    out.layout("res/csb/MatchEnemyLayer.csb", matching(), size=ui.SCREEN)
    out.layout("res/csb/ResultTipLayer.csb", verdict(), size=ui.SCREEN)
    out.dictionary("desxml/des.xml", award_texts() | {"unnamed_player": "You"} | {
        f"vip_buff{level}": f"+{percent}% gold" for level, percent in enumerate(VIP_GOLD_PERCENT, 1)})


def award_texts():
    texts = {"win_award_0": "None"}
    for number, room in enumerate(ROOMS, 1):
        unit = "gold" if room.currency == "coin" else "diamonds"
        texts[f"win_award_{number}"] = f"{room.award} {unit}"
        if room.doubled_for_vip:
            texts[f"win_award_{number}_vip"] = f"{2 * room.award} {unit}"
    return texts


def magnifier():
    lens = circle(-16, -16, 48)
    return (tube("M24 24L60 60", CORAL[1], 20) + flat(lens, SKY[0], 0.6) + tube(lens, GOLD[1], 12)
            + line("M-46 -20A30 30 0 0 1 -20 -46", WHITE, 7))


def name_plate(side, x, hue, badge, nickname, score):
    return node(
        ui.card((440, 132), hue=hue),
        sprite("tt_icon1.png", name=badge, at=(-152, 4)),
        ui.heading("", 34, name=nickname, size=(290, 52), align="left", valign="center", shrink=True, at=(52, 30)),
        ui.pill((290, 42), ui.label("Best", 24, anchor=LEFT, at=(18, 22)), at=(52, -22)),
        ui.heading("0", 28, GOLD[0], name=score, size=(200, 42), align="right", valign="center", shrink=True,
                   at=(80, -21)),
        name=side, at=(x, 106))


def matching():
    return node(
        stadium_margins(), sprite(STADIUM, at=ui.MIDDLE),
        sprite("kit/rays.png", color=GOLD[0], scale=2.2, name="pic_bg_eff_light_82_6", at=(640, 390)),
        ui.heading("VS", 130, GOLD[1], at=(640, 394), keys={"scale": sway(1, 1.1, 60)}),
        node(ui.pedestal(340, at=(0, -128)), name="node_my_role", at=(290, 370)),
        node(ui.pedestal(340, at=(0, -128)), name="node_emeny1", scale=(-1, 1), at=(990, 370)),
        name_plate("left_node", 290, SKY, "sp_my_tt_lv", "tx_myname", "Text_5"),
        name_plate("right_node", 990, CORAL, "sp_enemy_tt_lv", "tx_enemyname", "Text_5_0"),
        sprite("pic_match_find_45.png", name="pic_match_find_45_1", at=(990, 390)),
        ui.ribbon("Finding a rival...", hue=VIOLET, name="pic_match_des_56_5", at=(990, 220)),
        name="bg_node")


def finisher(x, hue, suffix, score):
    return [ui.card((380, 156), hue=hue, at=(x, 112)),
            sprite("tt_icon1.png", name=f"Sprite_33{suffix}", scale=0.7, at=(x - 140, 150)),
            ui.heading("", 32, name=f"txUserName{suffix}", size=(270, 52), align="left", valign="center", shrink=True,
                       at=(x + 38, 151)),
            ui.inset((350, 60), at=(x, 84)), node(name=score, at=(x, 84)),
            ui.ribbon("Winner!", 320, GOLD, name=f"pic_suc_tip_27{suffix}", visible=False, at=(x, 636)),
            ui.ribbon("Beaten", 320, VIOLET, name=f"pic_fail_tip_28{suffix}", visible=False, at=(x, 636))]


def strip(number, picture, caption):
    return ui.card(
        (360, 98), ui.icon(picture, 60, at=(54, 52)), ui.label(caption, 22, VIOLET[2], anchor=LEFT, at=(102, 70)),
        ui.label("0", 34, INK, name=f"Text_{number}", anchor=LEFT, at=(102, 38)),
        hue=PAPER, name=f"pic_battle_end_bg_{number}", at=(640, 646 - 106 * number))


def verdict():
    facts = (("trophy", "Match award"), ("crown", "VIP bonus"), ("flag", "Distance"), ("star", "Score"))
    return [stadium_margins(), sprite(STADIUM, at=ui.MIDDLE),
            ui.pedestal(380, at=(230, 244)), node(name="node_role", scale=1.15, at=(220, 377)),
            ui.pedestal(380, at=(1050, 244)), node(name="node_role1", scale=(-1.3, 1.3), at=(1030, 368)),
            finisher(230, SKY, "", "spScore"), finisher(1050, CORAL, "_0", "node_enemyscore"),
            ui.heading("VS", 76, GOLD[1], at=(640, 650)),
            [strip(number, *fact) for number, fact in enumerate(facts, 1)],
            ui.push_button("Continue", size=(330, 96), name="btn_returngame", at=(640, 92))]
