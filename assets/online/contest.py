"""The weekly contest's screen, with a panel for each of its two tracks."""
from draw import CREAM, GOLD, PINK, SKY, VIOLET, line, place, solid, title
from kit import effects, ui
from kit.icons import coin, gem, trophy
from kit.treasure import coin_stacks
from online.emblems import PARTY, STADIUM, stadium_margins
from pipeline.layout import LEFT, node, sprite

BANNER = "Rank/tianti_bg/pic_quanguo_bg.png"
GOLD_CUP, DIAMOND_CUP = "pic_quanguo_cup_hj.png", "pic_quanguo_cup_zs.png"
PANEL = (500, 500)


def build(out):
    sheet = out.sheet("Rank/qgds_ui_enter")
    sheet.picture(GOLD_CUP, (230, 200), cup(GOLD, place(coin_stacks((2, 3)), scale=0.62), coin()))
    sheet.picture(DIAMOND_CUP, (230, 200), cup(SKY, place(gem(PINK), 0, 2, 0.85, 16), gem()))
    out.picture(BANNER, (1000, 84), banner())

    gold = track_panel("Gold Track", GOLD, GOLD_CUP, ("coin", 1200, 50000),
                       ("btn_huangjin_13", "pic_quanguo_award_10", "pic_quanguo_paiming_12"), name="pic_hj_p_bg", at=(370, 272))
    diamond = track_panel("Diamond Track", SKY, DIAMOND_CUP, ("gem", 10, 1000),
                          ("btn_zuanshi_14", "pic_quanguo_award_9", "pic_quanguo_paiming_11"), name="pic_zshj_p_bg", at=(910, 272))
    out.layout("res/csb/qgds_enter.csb",
               node(stadium_margins(), sprite(STADIUM, name="pic_tianti_bg_2", at=ui.MIDDLE),
                    sprite(BANNER, name="pic_quanguo_bg_1", at=(640, 594)),
                    gold, diamond, name="parent_node"), size=ui.SCREEN)


def cup(metal, heap, treasure):
    brim = "".join(place(treasure, x, y, 0.72, turn) for x, y, turn in ((-26, -58, -20), (26, -58, 20), (0, -70, 0)))
    return brim + place(trophy(metal), 0, 18, 2.5) + place(heap, -70, 70) + place(heap, 72, 70)


def banner():
    def pennant(i, side):
        along = (i + 0.5) / 6
        y = -22 + 80 * along * (1 - along)
        return place(solid("M-17 0H17L0 34Z", PARTY[i], 3, outline=3), side * (235 + 255 * along), y, turn=side * (0.5 - along) * 34)

    bunting = "".join(line(f"M{235 * side} -22Q{362 * side} 18 {490 * side} -22", CREAM, 3) + "".join(pennant(i, side) for i in range(6))
                      for side in (-1, 1))
    return bunting + title("Weekly Contest", 0, 14, 54, GOLD)


def track_panel(caption, hue, picture, money, buttons, **fields):
    currency, entry, prize = money
    start, awards, ranks = buttons
    facts = [[ui.label(words, 22, anchor=LEFT, at=(296, y + 40)), ui.price_tag(currency, amount, 150, at=(380, y))]
             for words, amount, y in (("First prize", prize, 352), ("Each run costs", entry, 256))]
    return ui.window(
        caption, PANEL,
        ui.inset((440, 222), at=(250, 324)), effects.rays(236, hue[0], at=(160, 324)), sprite(picture, at=(160, 326)), facts,
        ui.push_button("Prizes", hue=VIOLET, size=(212, 68), symbol="gift", name=awards, at=(138, 170)),
        ui.push_button("Ranks", hue=VIOLET, size=(212, 68), symbol="podium", name=ranks, at=(362, 170)),
        ui.push_button("Enter", size=(320, 92), name=start, at=(250, 80)),
        hue=hue, close=None, **fields)
