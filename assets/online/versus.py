"""The pop-up in which a versus room is picked."""
from typing import NamedTuple

from draw import GOLD, INK, PINK, TEAL
from kit import ui
from kit.faces import inset_face
from pipeline.layout import LEFT, node, scroll, sprite

WELL, WELL_SIZE = "Rank/tianti_bg/btn_duizhan_inner.png", (224, 176)
CARD = (264, 484)
LIVES = 2


class Room(NamedTuple):
    name: str
    currency: str
    price: int
    award: int
    doubled_for_vip: bool
    picture: str
    scale: float


ROOMS = (Room("Warm-up", "coin", 188, 388, False, "UI/pic_gold4.png", 0.85),
         Room("Gold Rush", "coin", 1088, 2588, True, "UI/pic_gold2.png", 0.78),
         Room("Gem Duel", "gem", 6, 10, False, "UI/pic_diamond_16.png", 1),
         Room("Grand Duel", "gem", 30, 42, True, "UI/pic_diamond_18.png", 0.66))


def build(out):
    out.picture(WELL, WELL_SIZE, inset_face(*WELL_SIZE, opacity=0.6))
    out.layout("res/csb/duizhanLayer.csb", ui.window(
        "Versus Rooms", (1180, 610),
        scroll(name="ScrollView_1", direction="horizontal", size=(1120, 520), at=(30, 26)),
        close="btn_close", name="bg_node", at=(640, 346)), size=ui.SCREEN)
    out.layout("res/csb/duizhan_sel_item.csb", card())


def card():
    """Holds all four rooms; the game shows one room's parts."""
    return node(
        ui.card(CARD, hue=TEAL, name="pic_duizhan_item_g_1"), ui.card(CARD, hue=PINK, name="pic_duizhan_item_r_2"),
        sprite(WELL, at=(0, 84)),
        [room_parts(number, room) for number, room in enumerate(ROOMS, 1)],
        ui.heading("Win", 26, at=(-68, 22)),
        ui.icon("coin", 36, name="btn_duizhan_s_1", at=(-14, 21)), ui.icon("gem", 36, name="btn_duizhan_s_2", at=(-14, 21)),
        ui.heading("0", 32, GOLD[0], name="tx_award", anchor=LEFT, at=(10, 23)),
        ui.badge("VIP x2", name="pic_tip_vip_2", rotation=12, at=(78, 156)),
        ui.pill((224, 44), ui.label("Plays left", 23, anchor=LEFT, at=(18, 23)), at=(0, -38)),
        node(name="node_left_num", at=(62, -53)),
        name="bg_node")


def room_parts(number, room):
    fee = ui.pill((224, 44), ui.icon("heart", 32, at=(30, 22)), ui.heading(str(LIVES), 24, at=(62, 23)),
                  ui.icon(room.currency, 32, at=(118, 22)), ui.heading(str(room.price), 24, anchor=LEFT, at=(140, 23)),
                  at=(0, -118))
    return [ui.heading(room.name, 34, name=f"sp_title{number}", at=(0, 204)),
            node(sprite(room.picture, scale=room.scale, at=(0, 106)), ui.label("Entry", 20, INK, at=(0, -80)), fee,
                 name=f"pic_award_p_{number}"),
            ui.push_button("Enter", size=(210, 72), name=f"btn_enter_{number}", at=(0, -186))]
