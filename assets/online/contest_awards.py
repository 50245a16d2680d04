"""The pop-up with a contest track's awards, and the texts with which awards are paid."""
from draw import CORAL, GOLD, INK, LIME, SKY, VIOLET, WHITE, centred_box, fade, glow, place, solid, title
from kit import ui
from kit.icons import coin, gem, sized
from online.contest import DIAMOND_CUP, GOLD_CUP
from pipeline.layout import LEFT, RIGHT, node, pages, scroll, sprite

PLATE = "Rank/tianti_bg/pic_award_bg532.png"
PAGE = (930, 500)
PLACES = ("First place", "Second place", "Third place", "Top 50", "Top 200")
# For each group of places: the number of its picture, the amount and the currency.
GOLD_PRIZES = ((49, 50000, "gold"), (50, 30000, "gold"), (51, 10000, "gold"), (52, 3000, "gold"), (53, 1000, "gold"))
DIAMOND_PRIZES = ((48, 1000, "diamonds"), (47, 500, "diamonds"), (46, 100, "diamonds"), (45, 50, "diamonds"), GOLD_PRIZES[-1])
# Runs, gold, picture and its scale, button and got mark.
ACCUMULATED = ((4, 1000, "UI/pic_gold3.png", 1, "btn_award1", "wordsGot_8"),
               (8, 2000, "UI/pic_gold4.png", 0.9, "btn_award1_0", "wordsGot_8_0"),
               (12, 3000, "UI/pic_gold2.png", 0.8, "btn_award1_0_0", "wordsGot_8_1"))


def build(out):
    out.dictionary("desxml/des.xml", {"hj_award_des": "Gold x", "zs_award_des": "Diamonds x"}
                   | award_texts("hj", GOLD_PRIZES) | award_texts("zs", DIAMOND_PRIZES))
    add_pictures(out.sheet("Rank/rank_award_ui"))
    out.picture(PLATE, (244, 492), solid(centred_box(238, 486, 22), (VIOLET[0], VIOLET[1], VIOLET[1]), 4,
                                         fade(centred_box(238, 486), (INK, 0), (INK, 0.35)) + glow(0, -10, 140, WHITE, 0.6)))
    out.layout("res/csb/AwardRankLayer.csb", award_window(), size=ui.SCREEN)
    out.layout("res/csb/RankSwardPageViewNode.csb", place_half(), accumulated_half(), size=PAGE)
    out.layout("res/csb/RankAwardDesItem.csb", place_row())


def award_texts(track, prizes):
    return {f"{track}_award_des{group}": f"{place_name} last week!\n{amount} {currency}"
            for group, (place_name, (_, amount, currency)) in enumerate(zip(PLACES, prizes), 1)}


def add_pictures(sheet):
    for number, amount, currency in sorted({*GOLD_PRIZES, *DIAMOND_PRIZES}):
        icon, hue = (coin(), GOLD) if currency == "gold" else (gem(), SKY)
        sheet.picture(f"pic_rank_award_{number}.png", (250, 64), place(sized(icon, 58), 92) + title(str(amount), 54, 14, 44, hue, "end"))
    for name, words in (("pic_rank_t_0_50.png", "4 - 50"), ("pic_rank__t50_200.png", "51 - 200")):
        sheet.picture(name, (170, 52), title(words, 0, 11, 36))
    stamp = solid(centred_box(150, 50, 14), CORAL, 4) + title("Got it!", 0, 9, 32)
    sheet.picture("pic_award_got.png", (168, 90), place(stamp, turn=-12))


def award_window():
    return ui.window(
        "Contest Prizes", (1000, 596),
        pages(name="PageView_2", size=PAGE, at=(35, 36), clip=True),
        ui.round_button("left", hue=GOLD, name="btn_front", at=(-40, 290)),
        ui.round_button("right", hue=GOLD, name="btn_after", at=(1040, 290)),
        close="btn_close", name="bg_node", at=(640, 318))


def track_titles(words):
    """Both tracks' titles, of which the game shows one."""
    def titled(name, caption, hue, cup):
        return sprite(PLATE, ui.heading(caption, 42, hue[0], at=(122, 436)), ui.heading("Track", 32, at=(122, 390)),
                      sprite(cup, scale=0.92, at=(122, 256)), ui.paragraph(words, (206, 130), 23, at=(122, 86)),
                      name=name, at=(124, 250))

    return [titled("pic_s_coin_award_1", "Gold", GOLD, GOLD_CUP), titled("pic_s_coin_award_2", "Diamond", SKY, DIAMOND_CUP)]


def place_half():
    return node(track_titles("Your best run sets your place. Collect the prize here next week."),
                scroll(name="ScrollView_1", direction="vertical", size=(672, 500), at=(258, 0), clip=True), name="bg_node1")


def accumulated_half():
    def award(x, runs, gold, picture, scale, claim, got):
        return [ui.card((212, 318), ui.heading(f"{runs} runs", 32, at=(106, 280)), sprite(picture, scale=scale, at=(106, 192)),
                        ui.price_tag("coin", gold, at=(110, 112)), at=(x, 220)),
                ui.push_button("Claim", hue=LIME, size=(176, 64), name=claim, at=(x, 112)),
                sprite("pic_award_got.png", name=got, at=(x, 254))]

    progress = [ui.inset((668, 72), at=(594, 422))]
    # The game looks for the bar directly in this half, so it is lifted out of its track.
    track = ui.gauge((620, 28), 0, LIME, bar_name="LoadingBar_1", at=(594, 420))
    bar = track.pop("children")[0] | {"position": [594, 420]}
    marks = [ui.icon("gift", 44, at=(288 + 612 * runs / ACCUMULATED[-1][0], 424)) for runs, *_ in ACCUMULATED]
    clock = [ui.icon("clock", 44, at=(408, 28)), ui.label("The week ends in", 26, anchor=RIGHT, at=(626, 28)),
             ui.heading("--:--:--", 30, GOLD[0], name="tx_lefttime", anchor=LEFT, at=(640, 28))]
    return node(track_titles("Every run counts, whatever its score. Keep running for extra gold!"), progress, track, bar, marks,
                [award(368 + 226 * i, *each) for i, each in enumerate(ACCUMULATED)], clock, name="bg_node2")


def place_row():
    """The game places a row 25 below its middle."""
    return node(ui.card((664, 96), ui.label("Place", 30, INK, anchor=LEFT, at=(30, 51)),
                        sprite("pic_tianti_no1.png", name="pic_head", scale=0.92, at=(200, 50)),
                        sprite("pic_rank_t_0_50.png", name="sp_placeId", at=(200, 51)),
                        sprite("pic_rank_award_49.png", name="Sprite_1", at=(520, 51)), name="pic_award_rank_bg_1"),
                name="bg_item", at=(0, 25))
