"""The title menu and the award for the guide run."""
from draw import CORAL, GOLD, INK, LIME, ORANGE, PINK, SKY, TEAL, VIOLET, WHITE, fade, polygon
from kit import effects, ui
from kit.treasure import VIP_BADGE_ENLARGED
from menus.parts import shield
from pipeline.layout import button, node, sprite, tween

MODE_CARD = (100, 104)
MAIN_SIZE = (390, 116)
MAIN_PLACE = (500, 100)


def card_button(hue, size, *children, **fields):
    return button(f"kit/card_{ui.HUES[hue]}.png", *children, size=size, slice=(26, 24, 26, 30), **fields)


def mode_button(name, caption, hue, x, *children):
    """The game puts an animated icon on it."""
    return card_button(hue, MODE_CARD, ui.heading(caption, 24, at=(50, -2), z=101), *children, name=name, at=(x, 262), scale=1.15)


def side_button(name, symbol, caption, hue, y, *children):
    return ui.round_button(symbol, *children, hue=hue, diameter=80, caption=caption, name=name, at=(62, y))


def role_shop_button():
    size = (250, 96)
    return card_button(VIOLET, size, sprite("role/head_0.png", at=(50, 51), scale=0.86), node(name="node_gift_leftup", at=(-52, 4)),
                       sprite("UI/pic_vip1.png", name="vip_sp", at=(288, 66), scale=0.7 / VIP_BADGE_ENLARGED), name="btn_gift_leftup", at=(142, 656))


def buttons():
    return node(
        side_button("btn_award_456", "gift", "Gift", PINK, 532),
        side_button("btn_sign", "calendar", "Daily", LIME, 424, node(name="node_sign")),
        side_button("btn_SearchBao", "chest", "Treasure", TEAL, 316, node(name="icon", at=(29, 52))),
        side_button("btn_diamond", "gem", "Diamonds", VIOLET, 208, node(name="node_diamond", at=(45, 42))),
        ui.round_button("gear", name="btn_setting", diameter=80, at=(62, 76)),
        mode_button("btnTtmsBtn", "Ladder", SKY, 345),
        mode_button("btnQgmsBtn", "Contest", TEAL, 500),
        mode_button("pkmsBtn", "Versus", CORAL, 655, node(name="icon2", at=(50, 58))),
        ui.push_button("Adventure", size=MAIN_SIZE, symbol="flag", name="btnStart", at=MAIN_PLACE),
        ui.push_button("Endless", hue=ORANGE, size=MAIN_SIZE, symbol="bolt", name="btnEndless", at=MAIN_PLACE, visible=False),
        ui.round_button("restart", hue=LIME, diameter=80, caption="Switch", name="msChange", at=(752, 104)),
        name="btnContain", at=(5, 0))


def showcase():
    size = (124, 128)
    # The two cards stand high enough that the captions on their lower edges keep clear of the screen's.
    return node(
        ui.pedestal(400, at=(20, -2)), node(name="pic_flower"), node(name="node_girl", at=(76, 14)), node(name="node_pet", at=(4, -8)),
        card_button(PINK, size, sprite("pic_head_role5.png", at=(62, 72)), name="petOnly", at=(-50, -146)),
        card_button(VIOLET, size, node(name="icon", at=(56, 78)), ui.heading("VIP", 24, at=(62, 4), z=1, name="caption"), name="vipBtn", at=(110, -146)),
        name="right_show", at=(1019, 246))


def backdrop():
    beams = [sprite("menu/beam.png", name=f"blight_{i + 1}", anchor=(0.5, 0), at=ui.on_backdrop(x, 60), scale=(2, 4.5))
             for i, x in enumerate((260, 520, 780, 980, 1140))]
    return ui.backdrop(name="TitleSceneBg") | {"children": beams}


def guide_award():
    def prize(icon, words, x):
        return node(ui.icon(icon, 96, at=(0, 20)), ui.heading(words, 40, at=(0, -58)), at=(x, 130))

    pop = {"scale": tween((0, 0.2), (18, 1), ease="backOut") + [(168, 1, "backIn"), (180, 0)]}
    window = ui.window("Well done!", (560, 330), ui.label("You know the ropes. This is yours:", 28, at=(280, 240)),
                       prize("gem", "36", 175), prize("coin", "5000", 385), close=None, hue=GOLD, keys=pop)
    # The rays reach past the top and the foot of a 4:3 window, where the game shows them too.
    return shield(170), effects.rays(1200, duration=180, at=ui.MIDDLE), window, effects.burst(460, 20, start=8, duration=60, at=ui.MIDDLE)


def build(out):
    out.sheet("marlivendohetu").picture("menu/beam.png", (48, 128), fade(polygon([(-22, -63), (22, -63), (2, 63), (-2, 63)]), (WHITE, 0), (WHITE, 0.3)))
    flares = [sprite("kit/sparkle.png", name=name, at=(x, 560), opacity=0) for name, x in (("Sprite_7", 370), ("Sprite_8", 710))]
    out.layout("res/csb/TitleScene.csb", backdrop(), showcase(), buttons(), role_shop_button(), flares, node(name="genius"),
               ui.heading("Run, jump and tumble!", 30, GOLD[0], name="titleinfo", at=(510, 378)),
               ui.round_button("help", hue=SKY, diameter=80, name="btn_guide", at=(1211, 662)), size=ui.SCREEN)
    out.layout("res/csb/GuideAward.csb", guide_award(), size=ui.SCREEN, duration=180)
