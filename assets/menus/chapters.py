"""The chapter ring, the section window, its lock and the speed dialog."""
from draw import CORAL, CREAM, GOLD, INK, LIME, SKY, SLATE, arc, centred_box, flat, line, place, prose, title
from kit import ui
from kit.faces import button_face, ribbon_face, round_face
from kit.glyphs import GLYPHS
from kit.icons import ICONS, sized
from menus.parts import shield, start_button
from menus.worlds import CHAPTERS, picture
from pipeline.layout import LEFT, button, node, sprite

CARD = (168, 164)
NOTICE = (440, 112)
# The game centres the missing stars on a third of the notice's width and 36 more, in figures 17 wide.
COUNT_MIDDLE, FIGURE = NOTICE[0] / 3 + 36 - NOTICE[0] / 2, 17
SPEEDS = (("one", "Normal", LIME), ("two", "Fast", GOLD), ("three", "Turbo", CORAL))


def chapter_pictures(out):
    for number, (name, world, idea) in enumerate(CHAPTERS, 1):
        out.picture(f"erth{number}.png", (414, 342), place(picture(world), 0, 0, 0.9))
        # The game puts these low on the screen; the empty half of each lifts it clear of the island.
        out.picture(f"UI/pickoff_title_{number}.png", (520, 220), place(ribbon_face(520, 84, CORAL, f"{number}. {name}"), 0, -66))
        out.picture(f"UI/pickoff_tip_{number}.png", (560, 170), title(idea, 0, -54, 24, CREAM))
    out.picture("Earth1.png", (184, 152), place(picture("town"), scale=0.4))


def lock_pictures(out):
    def words(text, x, y, anchor="middle"):
        return prose(text, x, y, 24, CREAM, anchor)

    # The count stands 2 below the middle, in figures of this sentence's size. Its words keep a narrow space from two
    # figures, so that one leaves no room about it as wide as a figure.
    plate = flat(centred_box(NOTICE[0] - 4, NOTICE[1] - 4, 24), INK)
    room = FIGURE + 3
    for picture, stars in (("UI/pic_unlock.png", "stars"), ("UI/pic_unlock_one.png", "star")):
        out.picture(picture, NOTICE, plate + words("Clear the previous chapter and", 0, -24)
                    + words("win", COUNT_MIDDLE - room, 10, "end") + words(f"more {stars},", COUNT_MIDDLE + room, 10, "start")
                    + words("or open it now:", 0, 42))
    # For a player with stars enough, who has missed a section.
    out.picture("UI/pic_unlock_clear.png", NOTICE, plate + words("Win a star in every section", 0, -22)
                + words("of the previous chapter,", 0, 10) + words("or open it now:", 0, 40))
    out.picture("luckpic_1.png", (130, 170), place(sized(ICONS["lock"], 120), 0, -22))
    out.picture("luckBtn.png", (300, 88), button_face(300, 88, LIME) + place(sized(ICONS["gem"], 54), -92, -4) + title("Open", 76, 6, 32))
    for side in ("left", "right"):
        out.picture(f"{side}.png", (92, 92), round_face(92, GOLD, GLYPHS[side]))


def section_button(number):
    w, h = CARD
    sockets = [ui.icon("star_empty", 30, at=at) for at in ((w / 3 - 2, h / 3 - 5), (w / 2 - 5, h / 3), (2 * w / 3 - 8, h / 3 - 5))]
    lock = ui.card(CARD, ui.icon("lock", 76, at=ui.middle(CARD, 0, 4)), hue=SLATE, name=f"lock_{number}", at=ui.middle(CARD))
    well = ui.inset((w - 44, 52), at=(w / 2 - 2, h / 3 - 4))
    return button("kit/card_sky.png", node(well, sockets, name=f"chap_{number}", size=CARD), lock, size=CARD, slice=(26, 24, 26, 30),
                  name=f"Button_{number}", at=(640 + 176 * (number - 3.5), 112))


def speed_dial():
    return node(sprite("menu/speed_light.png", name="setSpeedLight"),
                ui.round_button("bolt", hue=SKY, diameter=104, name="btnSetSpeed", at=(0, -3)),
                ui.label("Tap to change speed", 22, at=(0, -104)), name="setSpeeddown", at=(830, 412))


def description(number):
    name, _, idea = CHAPTERS[number - 1]
    return node(sprite(f"erth{number}.png", scale=0.56, at=(0, 30)), ui.heading(name, 30, GOLD[0], at=(0, -86)),
                ui.paragraph(idea, (330, 54), 22, at=(0, -132)), name=f"Sprite_des{number}", at=(460, 440))


def figure(icon, caption, name, x):
    return [ui.icon(icon, 46, at=(x, 34)), ui.label(caption, 24, anchor=LEFT, at=(x + 32, 34)),
            ui.heading("", 30, name=name, anchor=LEFT, at=(x + 124, 34))]


def speed_dialog(out):
    dashes = "".join(line(arc(0, 0, 70, start, start + 16), GOLD[1], 9) for start in range(0, 360, 30))
    out.picture("menu/speed_light.png", (156, 156), dashes)
    marks = [ui.heading(caption, 40, hue[0], name=name) for name, caption, hue in SPEEDS]
    out.layout("res/csb/setSpeed.csb", shield(200), ui.window("Get ready", (800, 510), close=None, at=(640, 375)),
               ui.close_button(name="btnOut", at=(1020, 608)), [description(number + 1) for number in range(len(CHAPTERS))],
               node(marks, name="numberDown", at=(830, 528)), speed_dial(),
               ui.inset((700, 68), figure("heart", "Stamina", "Text_1", 70), figure("coin", "Reward", "Text_2", 400), name="toolsFloor", at=(640, 232)),
               start_button("Go!", name="btnStart", at=(640, 122)), size=ui.SCREEN)


def build(out):
    chapter_pictures(out)
    lock_pictures(out)
    speed_dialog(out)
    out.picture("UI/star.png", (88, 88), sized(ICONS["star"], 88))
    out.picture("UI/pic_successful.png", (110, 56), title("Cleared", 0, -6, 20, LIME[0]))
    arrows = [button(f"{side}.png", name=side, at=(x, 360)) for side, x in (("left", 100), ("right", 1180))]
    out.layout("res/csb/PickOff.csb", [section_button(number) for number in range(1, 7)], arrows, size=ui.SCREEN)
