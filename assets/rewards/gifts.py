"""The two gift packs. Their contents repeat the grants in Pay_SDK and StartScene::refresh."""
from cast.roster import RIDES
from draw import GOLD, LIME, WHITE, title
from kit import ui
from kit.icons import sized
from kit.props import PROPS
from pipeline.layout import image, panel, sprite

FLOOR = (840, 500)
TITLE_PLACE = (420, 498)


def build(out):
    out.picture("heighSpeedTitle.png", (280, 60), title("Speed Pack", 0, 13, 42))
    out.picture("chongci.png", (160, 150), sized(PROPS[1], 140))
    out.layout("res/csb/HeighSpeedLayer.csb", touch_guard(), floor(
        "heighSpeedFloor", "btnGet", "Stock up for your next runs!",
        [("3_3.png", 0.95, "Head start", "x15"), ("chongci.png", 1, "Last dash", "x10"), ("hudun.png", 0.95, "Shield", "x10")],
        image("heighSpeedTitle.png", name="heighSpeedTitle", at=TITLE_PLACE),
        ui.close_button(name="btnGiftOut", at=(820, 478))), size=ui.SCREEN)
    ride = RIDES[2].name
    out.layout("res/csb/GiftInfo.csb", touch_guard(), floor(
        "giftFloor", "Button_2", f"Already own {ride}? You get 120 more diamonds instead.",
        [("UI/pic_diamond_17.png", 1, "Diamonds", "x30"), ("car/car_2.png", 0.85, ride, "Ride"), ("tili.png", 1, "Lives", "x120")],
        [ui.heading("Super Gift", 42, name=name, at=TITLE_PLACE) for name in ("GiftInfoTitle", "GiftInfoTitle_0")]),
        ui.close_button(name="btnGiftOut", at=(1040, 568)), size=ui.SCREEN)


def touch_guard():
    """Keeps taps from the screen beneath."""
    return panel(size=ui.SCREEN, touch=True)


def floor(name, button_name, words, contents, *children):
    cards = [content_card(*content, at=(170 + 250 * i, 300)) for i, content in enumerate(contents)]
    return ui.frame(FLOOR, cards, ui.label(words, 24, at=(420, 142)), ui.ribbon("", 430, at=(420, 490)),
                    ui.push_button("Take them!", hue=LIME, size=(260, 80), name=button_name, at=(420, 76)),
                    *children, name=name, at=(640, 340))


def content_card(picture, scale, caption, amount, **fields):
    return ui.inset((232, 264), sprite("kit/rays.png", opacity=70, scale=0.85, at=(116, 136)),
                    sprite(picture, scale=scale, at=(116, 134)), ui.heading(caption, 26, GOLD[0], at=(116, 236)),
                    ui.heading(amount, 36, WHITE, at=(116, 34)), **fields)
