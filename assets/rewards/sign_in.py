"""The daily sign-in board, and the card that shows today's gift. The game adds the gifts' pictures and amounts."""
from draw import CORAL, GOLD, INK, LIME, SKY, box, centred_box, flat, place, solid, title
from kit import effects, ui
from kit.faces import round_face
from kit.glyphs import GLYPHS
from pipeline.layout import CENTRE, image, node, panel, sprite

BOX = (196, 206)
# The middle of each day's box, and how many digits its amount has.
DAYS = (((-315, 112), 3), ((-105, 112), 1), ((105, 112), 1), ((315, 112), 1), ((-210, -100), 1), ((0, -100), 4), ((210, -100), 4))
DIGIT_WIDTH = 26 * 0.7


def build(out):
    out.picture("currentSign.png", (150, 66), place(solid(box(-66, -22, 132, 44, 18), CORAL, 4) + title("Today", 0, 10, 32), turn=8))
    out.picture("wordsGot.png", (72, 72), round_face(72, LIME, GLYPHS["check"]))
    out.sheet("res/SignIn").picture("signIn/shade.png", (46, 48), flat(centred_box(46, 48, 4), INK, 0.5))
    out.layout("res/csb/SignInLayer.csb",
               ui.frame((920, 590), at=(0, -20)), ui.ribbon("", 430, at=(0, 266)),
               image("kit/glow.png", size=(300, 90), color=GOLD[0], name="LoginTitle_0", at=(0, 274)),
               ui.heading("Daily Gift", 42, at=(0, 274)),
               [day(number, *each) for number, each in enumerate(DAYS, 1)],
               ui.push_button("Open", hue=LIME, size=(260, 76), name="btnGet", at=(0, -248)),
               ui.label("Come back tomorrow for your next gift!", 28, name="comeBack", at=(0, -246)),
               ui.close_button(name="btnGiftOut", at=(440, 253)))
    # The card stands behind the gift, and the gift's light behind the card.
    out.layout("res/csb/AwardLayer.csb", ui.window("Today's gift", (460, 440), close=None, hue=GOLD, at=(0, 0)),
               effects.rays(320, at=(0, 50)), effects.sparkles((320, 200), at=(0, 50)),
               ui.push_button("Thanks!", hue=LIME, name="Button_1", at=(0, -140)), duration=effects.LOOP)


def day(number, at, digits):
    x, y = ui.middle(BOX)
    sign_x = x - digits * DIGIT_WIDTH / 2 - 2
    return ui.card(
        BOX, panel(name=f"Panel_{number}", size=(200, 170), anchor=CENTRE, at=(x, y - 18)),
        ui.heading(f"Day {number}", 24, at=(52, 180)),
        sprite("xxxx.png", scale=0.8, at=(sign_x, 32)), node(name=f"Text_{number}", at=(x + 10, 40)),
        node(sprite("signIn/shade.png", scale=4.1, at=(0, 2)), name="sprite_m", at=(x, y)),
        sprite("wordsGot.png", name=f"lq_{number}", visible=False, at=(x, y)),
        hue=GOLD if number == len(DAYS) else SKY, name=f"box_{number}", at=at)
