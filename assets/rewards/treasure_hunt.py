"""The treasure hunt: its screen, the chest that bursts open, and the awards' odds and texts."""
from cast.roster import PETS, RIDES, ROLES
from draw import CLAY, CORAL, GOLD, INK, LIME, PINK, VIOLET, WHITE, box, circle, flat, glow, line, place, solid
from kit import effects, ui
from kit.icons import coin, gem
from pipeline.layout import node, sprite, sway, tween


def pet(kind, index):
    return f"New pet: {PETS[kind][index].name}!"


# Award id: weight out of 1000, text key and text. What each id grants is in Classes/Scene/Rewards/TreasureHunt.cpp.
AWARDS = {
    1: (4, "award_1", f"{ROLES[4].name} joins you!\nAlready yours? Then\n238 diamonds."),
    2: (6, "award_2", f"{ROLES[3].name} joins you!\nAlready yours? Then\n198 diamonds."),
    3: (5, "vip_ZS_588", "588 diamonds"),
    4: (15, "award_4", f"New ride: {RIDES[2].name}!\nAlready yours? Then\n120 diamonds."),
    5: (30, "award_5", pet(1, 6)),
    6: (30, "award_6", pet(1, 3)),
    7: (20, "award_7", pet(2, 3)),
    8: (30, "award_8", pet(1, 5)),
    9: (30, "award_9", pet(1, 4)),
    10: (10, "award_10", pet(0, 0)),
    12: (130, "xb_coin500", "500 gold"),
    13: (50, "xb_hp20", "20 lives"),
    14: (90, "xb_diamond2", "2 diamonds"),
    15: (110, "xb_hp5", "5 lives"),
    16: (120, "xb_coin200", "200 gold"),
    17: (80, "xb_again", "One more free hunt!"),
    18: (100, "xb_cc", "1 Head start"),
    19: (100, "xb_hd", "1 Shield"),
    20: (40, "xb_coin20", "20 gold"),
}
# Picture, scale and caption. The first row holds the rare ones.
SHOWN = (
    ("role/head_4.png", 1.15, ROLES[4].name), ("role/head_3.png", 1.15, ROLES[3].name), ("car/car_2.png", 0.55, RIDES[2].name),
    ("UI/pic_diamond_18.png", 0.58, "Diamonds"),
    ("UI/awardpet/pet_a_0_0.png", 0.8, PETS[0][0].name), ("UI/awardpet/pet_a_2_3.png", 0.8, PETS[2][3].name),
    ("UI/awardpet/pet_a_1_6.png", 0.8, "More pets"), ("UI/xb_box.png", 0.56, "Free hunt"),
    ("UI/pic_gold1.png", 0.55, "Gold"), ("28.png", 0.8, "Lives"), ("3_3.png", 0.62, "Head start"), ("hudun.png", 0.62, "Shield"),
)
STAGE_CENTRE = 204
OPENING_FRAMES, BURST_FRAME = 96, 48


def build(out):
    rows = "".join(f'  <Param ID="{award}" Weights="{weight}"/>\n' for award, (weight, _, _) in AWARDS.items())
    out.file("desxml/starttype.xml", f'<?xml version="1.0" encoding="UTF-8"?>\n<data>\n{rows}</data>\n')
    out.dictionary("desxml/des.xml", {key: words for _, key, words in AWARDS.values()}
                   | {"xb_full": "You have too much gold or too many lives for what the chest may hold."})

    out.picture("UI/xb_box.png", (197, 181), place(closed_chest(), 0, -2, 0.68))
    out.sheet("xbPngs").picture("hunt/closed.png", (300, 340), closed_chest())
    out.sheet("kaibaoxiangtexiao_het").picture("hunt/open.png", (300, 340), open_chest())
    out.layout("res/csb/kaibaoxiangtexiao.csb", opening(), duration=OPENING_FRAMES)
    out.layout("res/csb/XbScene.csb", ui.backdrop(), node(prizes(), stage(), name="xbCon"), size=ui.SCREEN, duration=effects.LOOP)


def straps(top, height):
    return "".join(flat(box(x, top, 28, height), GOLD[1]) + line(box(x, top, 28, height), INK, 3.5) for x in (-92, 64))


def chest_body():
    planks = line("M-120 42H120M-120 76H120", CLAY[2], 3)
    studs = "".join(solid(circle(x, y, 5), GOLD, 1, outline=2) for x in (-78, 78) for y in (44, 84))
    return (solid(box(-120, 0, 240, 112, 16), CLAY, 12, planks + straps(-10, 140), 5) + studs
            + solid(box(-128, -8, 256, 26, 11), GOLD, 5, outline=5))


def chest_lock(y):
    return place(solid("M-28 -26H28V8Q28 30 0 40Q-28 30 -28 8Z", GOLD, 5, flat(circle(0, -2, 8) + box(-3.5, 0, 7, 22, 3), INK), 4.5), 0, y)


def closed_chest():
    grain = line("M-120 -40H120M-110 -72H110", CLAY[2], 3) + straps(-120, 130)
    lid = solid("M-122 0V-40Q-122 -104 -60 -104H60Q122 -104 122 -40V0Z", CLAY, 12, grain, 5)
    jewel = solid("M0 -82L20 -58L0 -36L-20 -58Z", CORAL, 4)
    return lid + jewel + chest_body() + chest_lock(14)


def open_chest():
    lid = (solid("M-112 0L-126 -110Q-124 -150 -76 -150H76Q124 -150 126 -110L112 0Z", GOLD, 6, outline=5)
           + flat(box(-102, -130, 204, 130, 26), VIOLET[2]))
    hoard = "".join(place(icon, x, y, 1, x / 4) for icon, x, y in (
        (coin(), -50, -34), (gem(PINK), 48, -38), (coin(), -82, -12), (coin(), 82, -12), (gem(), 0, -52), (coin(), -26, -12), (coin(), 30, -10)))
    return lid + glow(0, -20, 135, GOLD[0], 1) + glow(0, -10, 80, WHITE, 1) + hoard + chest_body() + chest_lock(26)


def opening():
    """The chest rattles, crouches and bursts."""
    rattle = [(frame, (frame / 5) * (1 if frame % 8 else -1)) for frame in range(0, 37, 4)] + [(40, 0)]
    crouch = tween((36, 1), (BURST_FRAME, (1.12, 0.84)), ease="quadOut")
    spring = [(BURST_FRAME, (0.88, 1.16), "elasticOut"), (OPENING_FRAMES - 10, 1)]
    light = [(BURST_FRAME, 0, "backOut"), (BURST_FRAME + 20, 2.4)]
    after = [(0, False), (BURST_FRAME, True)]
    return [sprite("kit/rays.png", color=GOLD[0], keys={"scale": light, "rotation": [(0, 0), (OPENING_FRAMES, 90)]}),
            sprite("hunt/closed.png", keys={"rotation": rattle, "scale": crouch, "visible": [(0, True), (BURST_FRAME, False)]}),
            sprite("hunt/open.png", keys={"scale": spring, "visible": after}),
            effects.ripple(520, start=BURST_FRAME), effects.burst(260, 16, duration=46, start=BURST_FRAME, at=(0, 30))]


def prizes():
    def tile(i, picture, scale, caption):
        # The rare prizes of the first row stand in gold frames, in a pulsing light.
        rare = i < 4
        # The game lights "won" on the prize that a hunt has drawn, in the green that confirms.
        won = ui.highlight((168, 164), won=True, name="won", visible=False, at=(75, 73), z=2,
                           keys={"opacity": sway(140, 255, effects.LOOP, 2)})
        return ui.inset((150, 146), effects.glow_pulse(150, at=(75, 84)) if rare else None, sprite(picture, scale=scale, at=(75, 86)),
                        ui.heading(caption, 22, GOLD[0] if rare else WHITE, at=(75, 20)),
                        ui.highlight((156, 152), at=(75, 73)) if rare else None, won, name=f"prize{i}",
                        at=(111 + 160 * (i % 4), 422 - 154 * (i // 4)))

    return ui.window("Treasure Hunt", (702, 552), [tile(i, *shown) for i, shown in enumerate(SHOWN)], close=None, name="prizes",
                     at=(410, 310))


def stage():
    x = STAGE_CENTRE
    place_of_button = {"at": (x, 96), "size": (320, 92)}
    return node(
        effects.rays(560, WHITE, at=(x, 370), z=-2), ui.pedestal(400, at=(x, 244)),
        sprite("hunt/closed.png", name="Sprite_7", at=(x, 360), keys={"scale": sway(1, (1.02, 0.985), effects.LOOP, 2)}),
        effects.sparkles((300, 240), at=(x, 370)),
        ui.push_button("", ui.heading("Hunt", 42, at=(100, 50)), ui.icon("gem", 52, at=(196, 49)), ui.heading("20", 42, at=(254, 50)),
                       hue=LIME, name="xbBtn", **place_of_button),
        ui.push_button("Free hunt", name="btn_free_xunbao", **place_of_button),
        node(ui.pill((320, 60), ui.heading("Free today:", 28, at=(122, 31)), at=(-96, 0), z=-1), name="node_free_xunbao", at=(x + 96, 570)),
        name="xbRightCon", at=(815, 0))
