"""The weekly rank list and its rows."""
from draw import GOLD, INK, PAPER, SKY, SLATE, tube
from kit import ui
from kit.faces import card_face
from kit.treasure import VIP_BADGE_ENLARGED
from online.emblems import SHEET
from pipeline.layout import LEFT, node, panel, scroll, sprite

ROW = (910, 96)


def build(out):
    sheet = out.sheet(SHEET)
    sheet.picture("pic_rank_bg_56.png", ROW, card_face(*ROW, PAPER))
    sheet.picture("pic_rank_bg_57.png", ROW, card_face(*ROW, (SLATE[0], SLATE[0], SLATE[1])))
    sheet.picture("pic_rank_add.png", (26, 26), tube("M0 -6V6M-6 0H6", GOLD[1], 5, 3))
    out.layout("res/csb/ScoreRankLayer.csb", panel(name="barDimmer", size=ui.SCREEN, fill="#000000b4", touch=True, reaches_edges=True), rank_window(), size=ui.SCREEN)
    out.layout("res/csb/ScoreRankNode.csb", rank_row())


def rank_window():
    """The game puts the player's own row at (-16, -263). The top of the screen belongs to the currency bar."""
    return node(
        ui.frame((1000, 606), at=(-16, -41)),
        ui.ribbon("Gold Track Ranks", hue=GOLD, name="title_gold", at=(-16, 246)),
        ui.ribbon("Diamond Track Ranks", hue=SKY, name="title_diamond", at=(-16, 246)),
        ui.close_button(name="btn_close", at=(464, 240)),
        # Tall enough for four whole rows: the game leaves 27 above the first and stacks them 100 apart.
        ui.inset((940, 432), at=(-16, 7)),
        scroll(name="ScrollView_1", direction="vertical", size=(930, 426), at=(-479, -206), clip=True, snap_step=100),
        ui.highlight((ROW[0] + 14, ROW[1] + 10), z=1, at=(-16, -261)),
        name="bg_node", at=(656, 360))


def rank_row():
    return node(
        sprite("pic_rank_bg_56.png", name="pic_rank_bg_56_1"),
        sprite("pic_tianti_no1.png", name="sp_placeId", scale=0.92, at=(-386, 2)),
        node(name="sp_placeId1", at=(-406, -27)),
        # "200+" keeps clear of the row's rim, and the head clear of the plus.
        node(name="node_200", at=(-388, 3)),
        sprite("pic_rank_add.png", name="sp_add", at=(-333, 3)),
        sprite("pic_head_role1.png", name="pic_head_role1_6", scale=0.82, at=(-278, 3)),
        ui.paragraph("", (292, 44), 28, INK, align="left", ellipsis=True, name="tx_nickname", anchor=LEFT, at=(-228, 4)),
        sprite("UI/pic_vip1.png", name="sp_vip", scale=0.72 / VIP_BADGE_ENLARGED, at=(108, 4)),
        sprite("tt_icon1.png", name="Sprite_23", scale=0.78, at=(192, 3)),
        ui.heading("0", 34, GOLD[1], name="tx_score", size=(190, 60), align="right", valign="center", shrink=True, at=(332, 4)),
        name="bg_node")
