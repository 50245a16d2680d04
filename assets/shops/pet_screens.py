"""The pet collection with its eggs, the catalogue and the screen of the exclusive pets."""
from cast.roster import COMPANION_RATES
from draw import CORAL, GOLD, INK, LIME, ORANGE, SKY, VIOLET, WHITE, box, fade, glow, place
from kit import ui
from kit.digits import DIGITS, digit
from pipeline.layout import LEFT, digits, image, node, scroll, sprite
from shops.parts import MENU_DUSK, perk_lines, rarity_stars, tick, veil

COUNT_CELL = (18, 26)
EGG_GLOW = "pets/egg_glow.png"


def build(out):
    out.picture(MENU_DUSK, (8, 180), dusk())
    out.sheet("spe_greenlight").picture(EGG_GLOW, (96, 96), glow(0, 0, 47, LIME[0], 0.8) + glow(0, 0, 40, WHITE, 0.9))
    w, h = COUNT_CELL
    strip = "".join(place(digit(each, COUNT_CELL, GOLD), w * (i + 0.5), h / 2) for i, each in enumerate(DIGITS))
    out.picture("pet/count_digits.png", (w * len(DIGITS), h), strip, (0, 0))

    out.layout("pet/PetChooseNew.csb", collection(), hatching_panel(), twins_panel(), size=ui.SCREEN)
    out.layout("pet/PetChooseUnit.csb", collection_cell())
    out.layout("pet/PetTJScene.csb", catalogue(), catalogue_details(), size=ui.SCREEN)
    out.layout("pet/PetTjUnit.csb", catalogue_cell())
    out.layout("pet/PetOnlyScene.csb", companions(), companion_offer(), wrong_role_notice(), size=ui.SCREEN)
    out.layout("pet/petOnlyUnit.csb", companion_cell())


def dusk():
    """Dims the screen but for its top, where the balances are."""
    return fade(box(-8, -90, 16, 180), *[(INK, opacity) for opacity in (0.2, 0.35, *[0.85] * 15)])


def collection():
    """Low and narrow enough that its close button keeps clear of the top bar's gear."""
    size = (1200, 590)
    # The game lays the cells 250 apart from 20 in: three whole ones at every stop, the list's end too.
    shelf = (760, 432)
    middle = 20 + shelf[0] / 2
    hint = node(ui.heading("No pets yet", 40, at=(0, 40)),
                ui.label("Hatch an egg, and a friend will run beside you.", 26, at=(0, -20)), name="emptyHint", at=(middle, 320))
    window = ui.window(
        "Pets", size,
        ui.inset((shelf[0], 440), at=(middle, 320)), hint,
        scroll(name="scrollCon", direction="horizontal", size=shelf, at=(20, 104), clip=True, snap_step=250),
        egg_card("eggCon2", "Gold egg", "1 to 3 stars", ORANGE, "coin", 6000, at=(878, 294)),
        egg_card("eggCon1", "Diamond egg", "3 to 5 stars", SKY, "gem", 48, at=(1074, 294)),
        ui.push_button("Catalogue", size=(260, 68), name="petTJ", at=(250, 60)),
        ui.push_button("Twins?", hue=SKY, size=(260, 68), name="combinBtn", at=(530, 60)),
        close="closeBtn", name="contain", at=(640, 311))
    return [image(MENU_DUSK, size=ui.SCREEN, at=ui.MIDDLE, touch=True, reaches_edges=True), window]


def egg_card(name, caption, odds, hue, currency, price, **fields):
    w, h = 188, 480
    middle = w / 2
    return ui.card(
        (w, h), ui.heading(caption, 25, at=(middle, h - 54)), ui.pill((156, 38), ui.label(odds, 22, at=(78, 20)), at=(middle, h - 104)),
        sprite(EGG_GLOW, scale=2, at=(middle, 252)), ui.pedestal(160, at=(middle, 162)), node(name="egg", at=(middle, 244)),
        ui.price_button(currency, price, name="buyBtn", size=(172, 72), at=(middle, 62)), hue=hue, name=name, **fields)


def pet_sheet(caption, **fields):
    """The window behind `pet_details`. The game stands the name, stars and lines in the middle of its "perkBox"."""
    return ui.window(caption, (700, 470), ui.card((270, 290), hue=SKY, at=(176, 264)), ui.pedestal(210, at=(176, 186)),
                     ui.inset((334, 284), name="perkBox", at=(492, 266)), close=None, name="sheet", **fields)


def pet_details(*stars):
    return [node(name="petImg", tag=7, at=(466, 402), scale=1.25), node(name="petName", tag=8, at=(782, 494), scale=1.2),
            *stars, perk_lines(782, 440, 34, 26)]


def sheet_button(caption, name, hue, x):
    return ui.push_button(caption, hue=hue, name=name, at=(x, 194))


def hatching_panel():
    return veil(
        node(sprite("kit/rays.png", color=GOLD[0], scale=2.4), node(name="hatch", scale=1.4), tag=100, at=(640, 380)),
        ui.heading("Hatching...", 44, tag=116, at=(640, 160)),
        pet_sheet("It hatched!", tag=117), pet_details(rarity_stars(32, at=(782, 450))),
        sheet_button("Let go", "cancelBtn", CORAL, 500), sheet_button("Keep", "selecteBtn", LIME, 780), name="tips")


def twins_panel():
    words = "Hatched a pet that you already have?\nKeep it, and its card counts it.\nTwins bring no extra bonus."
    # Its top and its ribbon lie on those of the pets' window, so that no other ribbon peeks out above its own.
    return veil(ui.window("Twins", (640, 400), ui.paragraph(words, (540, 150), 30, at=(320, 214)), close=None, at=(640, 406)),
                ui.push_button("OK", hue=LIME, name="closeBtn", at=(640, 256)), name="combineTips")


def collection_cell():
    size, middle = (230, 430), (115, 215)
    return [
        ui.card(size, name="normalImg", at=middle, touch=True),
        ui.card(size, hue=GOLD, name="selectImg", at=middle, touch=True),
        ui.card((206, 190), hue=SKY, at=(115, 278)),
        node(name="petName", at=(115, 397)), node(name="petImg", at=(115, 292)), rarity_stars(32, at=(115, 200)),
        node(perk_lines(0, 0, 26, 22, INK), name="scoreCon", at=(115, 160)),
        tick(name="checkedImg", at=(196, 350), scale=0.8),
        sprite("xxxx.png", name="plus", at=(32, 351)),
        digits("0", "pet/count_digits.png", cell=COUNT_CELL, first="0", name="plusNum", anchor=LEFT, at=(42, 352)),
    ]


def catalogue():
    """Two whole rows of cells at rest, under the top bar and clear of the screen's foot."""
    # The game lays the rows 270 apart.
    grid = scroll(name="ScrollView_3", direction="vertical", size=(1150, 520), at=(30, 26), clip=True, snap_step=270)
    return [veil(alpha=150), ui.window("Catalogue", (1210, 596), grid, close="closeBtn", name="con", at=(640, 314))]


def catalogue_details():
    return veil(pet_sheet("Pet"), pet_details(), sheet_button("Cancel", "cancelBtn", CORAL, 500),
                sheet_button("Choose", "selecteBtn", LIME, 780), sheet_button("OK", "sureBtn", GOLD, 640), name="tips")


def catalogue_cell():
    return [ui.card((218, 230), name="ImgBg", at=(115, 115), touch=True), node(name="petImg", at=(115, 118), scale=0.92),
            node(name="petName", at=(115, 202)), rarity_stars(30, at=(115, 34))]


def companions():
    perks = "A buddy runs beside its own runner:  score +{score}%,  gold +{coin}%,  health +{health}%".format(**COMPANION_RATES)
    # The game lays the cells at 0, 290 and then 270 apart, 1620 in all: four whole ones at every stop, and no sliver of a
    # fifth at the end.
    shelf = scroll(name="petContain1", direction="horizontal", size=(1080, 430), at=(35, 72), clip=True,
                   snap_step=270)
    return [veil(), ui.window("Buddies", (1150, 570), shelf, ui.label(perks, 26, name="buddyPerks", at=(575, 54)),
                              close="closeBtn", name="Panel_1", at=(640, 322))]


def companion_cell():
    size = (250, 410)
    return node(
        ui.card(size, name="bg", at=(125, 205), touch=True),
        ui.card((226, 240), hue=VIOLET, at=(125, 278)),
        node(name="petPng", at=(125, 284)), node(name="pet_piaodai", at=(247, 407)),
        node(name="pet_tou", at=(46, 336), scale=0.8), node(name="petName", at=(125, 128)),
        ui.heading("Owned", 30, LIME[1], at=(125, 58)),
        node(ui.highlight((size[0] + 4, size[1] + 4), at=(125, 207)),
             ui.card((206, 62), ui.heading("Selected", 28, at=(103, 34)), hue=GOLD, at=(125, 56)),
             name="selected", visible=False),
        ui.price_button("gem", 255, caption_name="priceTxt", name="buyBtn", size=(206, 68), at=(125, 56)),
        name="unitCon")


def notice(caption, *children, **fields):
    return veil(ui.window(caption, (640, 340), close=None), *children, ui.close_button(name="closeTipsBtn", at=(940, 508)),
                **fields)


def companion_offer():
    return notice("Adopt", ui.label("Adopt this buddy for", 34, at=(640, 430)),
                  ui.heading("", 40, GOLD[1], name="num", anchor=LEFT, at=(520, 372)),
                  ui.label(" diamonds?", 34, name="afterTxt", anchor=LEFT, at=(600, 370)),
                  ui.push_button("Adopt", hue=LIME, name="sureBtn", at=(640, 268)), name="tips")


def wrong_role_notice():
    return notice("Not this one", ui.paragraph("That buddy follows another runner.\nYours can take:", (560, 84), 30, at=(640, 424)),
                  node(name="petName", at=(640, 350)),
                  ui.push_button("OK", hue=LIME, name="sureBtn", at=(640, 268)), name="tipsPetSelect")
