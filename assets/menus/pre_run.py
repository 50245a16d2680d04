"""The pre-run screen with its prop shop, the start button's gleams and the drifting clouds."""
from draw import CORAL, GOLD, LIME, PINK, SKY, TEAL, WHITE, centred_box, circle, fade, faint, place, solid, title
from kit import effects, ui
from kit.faces import button_face, inset_face, window_face
from kit.scenery import cloud
from menus.parts import bonus_box, lights, shield, start_button
from pipeline.layout import node, panel, scroll, sprite, sway

SHOP_SIZE = (584, 580)
SHOP_PLACE = (329.58, 360)
ROW_SIZE = (632, 96)
# The game stacks the rows this far apart.
ROW_PITCH = 100
# The game puts a row's contents to the right of this.
ROW_LEFT = 124

# One line each, since the price stands right below.
PROPS = ("Rush the first 120 m", "Rush 100 m after a fall", "Pick-ups score +10%", "Takes one hit for you",
         "Rush the first 250 m", "Rush 200 m after a fall", "Pick-ups score +20%")

TIPS = {
    "gold_tip_QGDS": "The gold track costs 1200 gold.",
    "diamond_tip_QGDS": "The diamond track costs 10 diamonds.",
    "gold_hp": "A ladder match costs 3 lives.",
    "gold_hp_not_enough": "A versus match costs 2 lives.",
    "gold_hp_Duizhan_left": "No matches are left in this room today. Come back tomorrow!",
    "gold_hp_Duizhan1": "This room costs 188 gold.",
    "gold_hp_Duizhan2": "This room costs 1088 gold.",
    "gold_hp_Duizhan3": "This room costs 6 diamonds.",
    "gold_hp_Duizhan4": "This room costs 30 diamonds.",
}


def shop_pictures(out):
    # A little see-through, since the light sweeps behind it.
    out.picture("toolsFloor.png", SHOP_SIZE, faint(window_face(SHOP_SIZE[0] - 8, SHOP_SIZE[1] - 24), 0.96))
    # The word alone, since the game sends a swelling copy out from it.
    out.picture("toolsTitle.png", (170, 56), title("Supplies", 0, 11, 36))
    out.picture("toolsInfoBox.png", ROW_SIZE, place(inset_face(ROW_SIZE[0] - ROW_LEFT, 92), ROW_LEFT / 2, 2))
    out.picture("btnBuy.png", (120, 64), button_face(120, 64, LIME, "Buy"))
    out.picture("equ/yaundian.png", (40, 40), solid(circle(0, 0, 16), CORAL, 3, outline=3))
    out.picture("beijingtiao.png", (590, 64), fade(centred_box(590, 64), (WHITE, 0), WHITE, (WHITE, 0)))
    out.dictionary("equ/equ.xml", {str(prop): words for prop, words in enumerate(PROPS)})


def stage():
    choices = [ui.push_button(caption, hue=hue, size=(184, 66), symbol=symbol, name=name, at=(x, 0)) for name, caption, symbol, hue, x in (
        ("btnRide", "Ride", "car", SKY, -196), ("btnRole", "Runner", "person", CORAL, 0), ("btnPet", "Pet", "paw", TEAL, 196))]
    # The game stands the runner at the middle of the panel, 56 above its foot, and the ride's wheels on its foot, left of it:
    # a deep top lets the ride stand at the front of it and the runner behind, both on the top, not on the rim.
    return node(
        node(name="node_flower", at=(950, 300)), sprite("kit/pedestal.png", scale=(1.5, 2), at=(935, 282)),
        panel(name="Panel_1", size=(250, 220), at=(825, 265)),
        node(choices, name="shadow_node", at=(956, 170)), bonus_box(196, (90, 53), name="infoBox", at=(668, -2)),
        start_button("Start", name="btnStart", at=(1066, 74)),
        node(ui.round_button("gift", hue=PINK, caption="Gift", name="btn_gift"), name="node_gift", at=(692, 486)), name="left_node")


def start_gleams(out):
    shine, = lights(out, "kaishiyouxitexiao_xibuhet", "shine")
    out.layout("res/csb/kaishiyouxitexiao_xibu.csb", effects.shine((316, 80), picture=shine, at=(0, 10)))
    sparkle, = lights(out, "kaishiyouxitexiao_shangbhet", "sparkle")
    out.layout("res/csb/kaishiyouxitexiao_shangb.csb", effects.sparkles((330, 80), 6, duration=70, picture=sparkle), duration=70)
    ring, = lights(out, "kaishianniuhet", "ring")
    out.layout("res/csb/kaishikanniu_huanguang.csb", effects.ripple(170, GOLD[0], picture=ring, at=(-10, 0), scale=(2.6, 1)))


def small_effects(out):
    sparkle, = lights(out, "box_andstart", "sparkle")
    out.layout("res/csb/box_andstart.csb", effects.sparkles((130, 110), 4, pixels=44, picture=sparkle), duration=effects.LOOP)
    star, ring = lights(out, "texiao/huangsetexiao", "star", "ring")
    out.layout("texiao/huangsetexiao.csb", effects.ripple(150, GOLD[0], picture=ring, at=(0, -14)), effects.burst(70, 8, (GOLD[1], WHITE), picture=star, at=(0, -14)))
    sparkle, = lights(out, "res/effect/yiqichangceng", "sparkle")
    # It glints on the ribbon's tails, either side of the shop's name, never across it.
    tails = [effects.sparkles((44, 48), count, duration=80, pixels=30, picture=sparkle, at=(x, 0)) for x, count in ((-134, 3), (134, 2))]
    out.layout("res/effect/Node.csb", tails, duration=80)


# Low in the corners, since some screens put them in front.
CLOUDS = ((30, 6, 1.3, 50), (240, -10, 1, -40), (1060, -14, 1, 40), (1260, 0, 1.2, -40))
# Past the screen's sides, seen in a wider window, and below its foot, seen in a taller one.
OUTER_CLOUDS = ((-170, -6, 1.1, -40), (-360, 4, 1.3, 40), (1450, -8, 1.1, 40), (1640, 6, 1.3, -40),
                (-60, -96, 1.3, 40), (150, -110, 1.1, -40), (1130, -104, 1.1, 40), (1340, -96, 1.3, -40))


def clouds(out):
    out.picture("UI/cloudbg.png", (200, 100), cloud())
    drift = [sprite("UI/cloudbg.png", scale=scale, opacity=215, keys={"position": sway((x, y), (x + by, y), 900)})
             for x, y, scale, by in OUTER_CLOUDS + CLOUDS]
    out.layout("res/csb/moveCloud.csb", drift)


def build(out):
    for part in (shop_pictures, start_gleams, small_effects, clouds):
        part(out)
    out.dictionary("desxml/des.xml", TIPS)
    out.layout("res/csb/StartScene.csb", shield(), sprite("toolsFloor.png", name="toolsFloor", at=SHOP_PLACE),
               ui.ribbon("", 320, at=(330, 606), z=2), sprite("toolsTitle.png", name="toolsTitle", at=(330, 614)), node(name="sign", at=(330, 614)),
               # The game stacks the props 100 apart from the top of the list: four whole rows show, at either end of seven.
               scroll(name="ScrollView_1", size=(524, 400), at=(68, 130), clip=True, direction="vertical", snap_step=ROW_PITCH), stage(),
               ui.round_button("gear", name="btnOut", at=(1226, 674)),
               ui.round_button("checklist", hue=SKY, caption="Tasks", name="task_btn", at=(692, 586)), size=ui.SCREEN)
