"""The ladder screen, its rows and the picture of its six levels."""
from draw import CREAM, GOLD, INK, LIME, PAPER, SKY, VIOLET, box, place, solid
from kit import ui
from kit.faces import card_face, round_face, window_face
from kit.lights import ray_fan
from online.emblems import SHEET, STADIUM, stadium_margins
from pipeline.layout import LEFT, node, panel, scroll, sprite

PANEL, PANEL_SIZE = "Rank/tianti_bg/pic_tianti_list_bg.png", (610, 592)
STAIRS, STAIRS_SIZE = "Rank/tianti_bg/pic_tianti_info_bg.png", (896, 520)
ROW = (548, 96)
# Name, gold, diamonds, and where the game puts its light on the stairs.
LEVELS = (("Rookie", 500, 0, (116, 189)), ("Jogger", 1500, 0, (252, 219)), ("Sprinter", 2000, 5, (382, 249)),
          ("Ace", 2500, 10, (514, 279)), ("Master", 3000, 20, (646, 320)), ("Legend", 5000, 50, (779, 350)))


def build(out):
    sheet = out.sheet(SHEET)
    sheet.picture("pic_tianti_item0.png", ROW, card_face(*ROW, PAPER))
    sheet.picture("pic_tianti_item1.png", ROW, card_face(*ROW, (CREAM, GOLD[0], GOLD[1])))
    sheet.picture("pic_head_bg_46.png", (80, 80), round_face(80, VIOLET))
    sheet.picture("pic_tianti_light.png", (192, 192), ray_fan(95, GOLD[0]))
    out.picture(PANEL, PANEL_SIZE, window_face(*PANEL_SIZE))
    out.picture(STAIRS, STAIRS_SIZE, stairs())
    out.layout("res/csb/tianti_rank.csb", panel(size=ui.SCREEN, touch=True),
               stadium_margins(),
               sprite(STADIUM, ranking(), standing(), name="node_tianti_bg", at=ui.MIDDLE), size=ui.SCREEN)
    out.layout("res/csb/tianti_info.csb", level_info())
    out.layout("res/csb/TiantiItem.csb", row())
    out.dictionary("desxml/des.xml", {f"tianti_tip{number}": tip(number) for number in range(1, len(LEVELS) + 1)})


def tip(level):
    goal = f"Win 3 in a row to reach {LEVELS[level][0]}!" if level < len(LEVELS) else "Nobody ranks higher. Stay on top!"
    return f"Level {level}: {LEVELS[level - 1][0]}\n{goal}"


def ranking():
    """The game puts the player's own row at (100, -245)."""
    return node(
        sprite(PANEL, name="sp_left_list", at=(100, -26)),
        ui.ribbon("Ladder", at=(100, 258)),
        ui.round_button("gear", name="btn_set", diameter=68, at=(-146, 254)),
        ui.round_button("info", hue=SKY, name="btn_tianti_rank", diameter=68, at=(346, 254)),
        scroll(name="ScrollView_1", direction="vertical", size=(582, 400), at=(-195, -190), clip=True),
        name="left_node", at=(231, 340))


def statistic(caption, name, at):
    return [ui.inset((264, 54), ui.label(caption, 24, anchor=LEFT, at=(16, 28)), at=at),
            ui.heading("0", 28, GOLD[0], name=name, size=(124, 44), align="right", valign="center", shrink=True,
                       at=(at[0] + 56, at[1] + 1))]


def standing():
    x = -43
    return node(
        sprite(PANEL, name="sp_right_list", at=(x, -26)),
        sprite("pic_tianti_light.png", name="cur_lv_sp", at=(x - 180, 148)),
        ui.ribbon("My Standing", hue=SKY, at=(x, 258)),
        sprite("tt_icon1.png", name="sp_tianti_lv", scale=1.2, at=(x - 180, 148)),
        ui.paragraph("Run a match to join the ladder!", (360, 100), 27, name="Text_2", at=(x + 84, 148)),
        statistic("Wins", "Text_4", (x - 137, 48)), statistic("Win rate", "Text_5", (x + 137, 48)),
        statistic("Win streak", "Text_9", (x - 137, -14)), statistic("Lose streak", "Text_10", (x + 137, -14)),
        ui.inset((538, 104), ui.icon("chest", 76, at=(56, 52)), at=(x, -102)),
        ui.heading("Level award ready!", 24, GOLD[0], name="tx_award_tip1", visible=False, at=(x - 34, -102)),
        ui.label("Next level award in", 24, name="tx_award_tip2", visible=False, at=(x - 34, -80)),
        ui.heading("00:00:00", 32, GOLD[0], name="tx_award_tip1_left", visible=False, at=(x - 34, -118)),
        ui.push_button("Claim", hue=LIME, size=(150, 68), name="btn_gettiantiaward", at=(x + 180, -104)),
        ui.round_button("gift", diameter=92, caption="Gift", name="btn_award", at=(x - 206, -218)),
        ui.push_button("Find a rival", symbol="swords", size=(390, 100), name="btn_start", at=(x + 70, -226)),
        name="right_node", at=(992, 340))


def row():
    y = ROW[1] / 2 + 3
    return sprite(
        "pic_tianti_item0.png",
        sprite("pic_tianti_no1.png", name="pic_tianti_lv", scale=0.88, at=(58, y - 1)),
        node(name="sp_placeid", size=(40, 60), anchor=(0.5, 0.5), at=(58, y)),
        sprite("pic_rank_add.png", name="sp_place_add", scale=0.8, at=(101, y)),
        sprite("pic_head_bg_46.png", name="sp_head_bg", scale=0.9, at=(148, y - 2)),
        sprite("pic_head_role1.png", name="pic_head", scale=0.74, at=(148, y)),
        ui.paragraph("", (258, 38), 28, INK, align="left", ellipsis=True, name="tx_nickname", anchor=LEFT, at=(194, y + 16)),
        ui.label("Win rate", 20, VIOLET[2], anchor=LEFT, at=(194, y - 17)),
        ui.label("0.00%", 22, INK, name="Text_3", anchor=LEFT, at=(274, y - 17)),
        sprite("tt_icon1.png", name="tt_icon1_1", scale=0.78, at=(492, y)),
        name="sp_item_bg")


def stairs():
    w, h = STAIRS_SIZE
    floor = 36
    steps = "".join(solid(box(x - 62, h - y + 42, 124, y - 42 - floor, 14), PAPER, 5) for *_, (x, y) in LEVELS)
    return window_face(w, h) + place(steps, -w / 2, -h / 2)


def step(number, name, gold, diamonds, at):
    x, y = at
    prizes = [(currency, amount) for currency, amount in (("coin", gold), ("gem", diamonds)) if amount]
    return [sprite(f"tt_icon{number}.png", at=at), ui.heading(name, 24, at=(x, y - 66)),
            [[ui.icon(currency, 32, at=(x - 34, y - 104 - 36 * line)),
              ui.label(str(amount), 25, INK, anchor=LEFT, at=(x - 13, y - 104 - 36 * line))]
             for line, (currency, amount) in enumerate(prizes)]]


def level_info():
    w, h = STAIRS_SIZE
    rules = "Win 3 in a row to climb a level; lose 3 in a row and you drop one. Your level pays its award every 48 hours."
    return sprite(
        STAIRS,
        sprite("pic_tianti_light.png", name="sp_effect", at=LEVELS[0][3]),
        [step(number, *level) for number, level in enumerate(LEVELS, 1)],
        ui.paragraph(rules, (440, 110), 25, align="left", anchor=LEFT, at=(56, 396)),
        ui.ribbon("Ladder Levels", at=(w / 2, h - 10)),
        ui.close_button(name="btn_close", at=(w - 20, h - 22)),
        name="pic_tianti_info_bg_2", at=(0, -30))
