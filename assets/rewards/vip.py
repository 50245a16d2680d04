"""The VIP screen. Its figures repeat those of VipRequest, GameData and the versus rooms."""
from typing import NamedTuple

from draw import CORAL, GOLD, LIME, NIGHT, WHITE
from kit import effects, ui
from kit.faces import card_face
from kit.treasure import VIP_BADGE_ENLARGED
from pipeline.layout import LEFT, checkbox, node, panel, sprite


class Level(NamedTuple):
    gold: int
    diamonds: int
    hunts: int
    bonus: int
    extra: str = ""


LEVELS = {1: Level(0, 66, 2, 20), 2: Level(10000, 250, 4, 30), 3: Level(100000, 888, 7, 50, "Ladder level 3 or higher")}
WINDOW, CHOICE, PAGE = (1000, 590), (220, 156), (690, 388)


def build(out):
    sheet = out.sheet("vipPngs")
    sheet.picture("vip/off.png", CHOICE, card_face(*CHOICE, NIGHT))
    sheet.picture("vip/on.png", CHOICE, card_face(*CHOICE, GOLD))
    out.dictionary("desxml/des.xml", texts())
    out.layout("res/csb/vipScene.csb", panel(size=ui.SCREEN, touch=True), ui.window(
        "VIP Club", WINDOW, [choice(number) for number in LEVELS],
        node([page(number, level) for number, level in LEVELS.items()], name="vipContent", at=(618, 334)),
        ui.push_button("Join for free", hue=LIME, size=(320, 84), name="buyBtn", at=(618, 84)),
        close="closeBtn", name="vipCon", at=(640, 340)), confirmation(), size=ui.SCREEN, duration=effects.LOOP)


def texts():
    entries = {"vip_join": "Join for free", "vip_joined": "Joined", "vip_tip": "Join at this level? The gifts of lower levels are not included.",
               "vip_error_tip": "You already hold this VIP level or a higher one.", "vip_award1": f"{LEVELS[1].diamonds} diamonds"}
    for number, level in LEVELS.items():
        entries[f"vip{number}_des"] = f"Welcome to VIP {number}!\n+{level.bonus}% gold from runs\n{level.hunts} free hunts a day"
        if level.gold:
            entries |= {f"vip_hj_award{number}": f"{level.gold} gold", f"vip_zs_award{number}": f"{level.diamonds} diamonds"}
    return entries


def choice(number):
    badge = sprite(f"UI/pic_vip{number}.png", scale=1.25 / VIP_BADGE_ENLARGED, at=ui.middle(CHOICE, 0, 4))
    return checkbox("vip/off.png", "vip/on.png", badge, name=f"vipCheck{number}", tag=number, at=(148, 612 - 162 * number))


def page(number, level):
    perks = [("coin", f"{level.bonus}% more gold from your runs"), ("chest", f"{level.hunts} free treasure hunts a day"),
             ("swords", "Double prizes in versus rooms 2 and 4")] + [("trophy", level.extra)] * bool(level.extra)
    lines = [[ui.icon(symbol, 48, at=(60, 284 - 54 * i)), ui.label(words, 28, anchor=LEFT, at=(100, 284 - 54 * i))]
             for i, (symbol, words) in enumerate(perks)]
    gifts = [(symbol, amount) for symbol, amount in (("gem", level.diamonds), ("coin", level.gold)) if amount]
    tags = [ui.price_tag(symbol, amount, 170, at=(370 + 204 * i, 48)) for i, (symbol, amount) in enumerate(gifts)]
    return ui.inset(PAGE, ui.heading(f"VIP {number} perks", 36, GOLD[0], anchor=LEFT, at=(36, 346)), lines,
                    ui.heading("Welcome gift", 30, GOLD[0], anchor=LEFT, at=(36, 50)), tags,
                    # Beside the heading, not over its letters.
                    effects.sparkles((280, 50), 4, WHITE, at=(500, 350)), tag=number)


def confirmation():
    return panel(ui.window(
        "Join the club", (620, 330), close=None),
        ui.paragraph("", (520, 130), 30, name="Text_1", at=(640, 392)),
        ui.push_button("Cancel", hue=CORAL, name="cancelButton", at=(510, 270)),
        ui.push_button("Join", hue=LIME, name="sureButton", at=(770, 270)),
        name="tips", size=ui.SCREEN, touch=True, fill="#00000090", reaches_edges=True)
