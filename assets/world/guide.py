"""What the first run tells a new player."""
from draw import CORAL, GOLD, INK, SKY, TEXT_FACE, fitting_size, place, prose, solid, title
from kit.faces import card_face, round_face
from kit.glyphs import GLYPHS

CARD = (460, 112)
JUMP, ATTACK = (SKY, "up"), (CORAL, "burst")
LESSONS = {
    "jumpGuideTxt": (JUMP, "Jump!", "Land on the box to crack it open."),
    "attEnemyGuideTxt": (ATTACK, "Attack!", "The closer it is, the more you score."),
    "attBigPetGuideTxt": (ATTACK, "Whack it!", "Big jewels burst into little ones."),
    "attMissileGuideTxt": (ATTACK, "Look out!", "Swat the missile out of the sky."),
    "clickGuide": ((SKY, "help"), "New here?", "Follow the arrow to practise."),
}


def build(out):
    for name, lesson in LESSONS.items():
        out.picture(f"newbie/{name}.png", CARD, lesson_card(*lesson))
    out.picture("newbie/arrowPng.png", (68, 76), solid("M0 33L-29 0H-13V-33H13V0H29Z", GOLD, 6, outline=4))


def lesson_card(control, caption, advice):
    hue, glyph = control
    return (card_face(*CARD) + place(round_face(84, hue, GLYPHS[glyph]), -172, -1)
            + title(caption, -118, -9, 36, GOLD, "start")
            + prose(advice, -118, 29, fitting_size(advice, 24, 330, TEXT_FACE), INK))
