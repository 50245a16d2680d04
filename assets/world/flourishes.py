"""Words and little animations that cheer the runner on."""
from draw import CORAL, GOLD, LIME, PINK, SKY, TEAL, WHITE, place, title, tube
from kit import effects
from kit.faces import ribbon_face
from kit.icons import gold_star, heart
from kit.lights import add_lights
from pipeline.layout import node, sprite, sway
from pipeline.raster import FIT


def build(out):
    out.picture("flyEffect/great.png", FIT, cheer("Great!", 44, TEAL))
    out.picture("flyEffect/perfect.png", FIT, cheer("Perfect!", 48, GOLD) + place(gold_star(), -104, -22, 0.45, -15))
    # The game centres this on the board with the opponent's score; the words belong below it.
    out.picture("UI/pic_ok_battle.png", (400, 400), cheer("In the lead!", 62, GOLD), (200, 345))
    out.picture("win.png", (420, 100), ribbon_face(420, 100, GOLD, "You win!"))
    _ready_go(out)
    _speed_up(out)
    _healing(out)
    _skill_end(out)


def cheer(words, size, hue):
    return place(title(words, 0, size * 0.32, size, hue), turn=-5)


def _ready_go(out):
    sheet = out.sheet("gogogogo")
    sheet.picture("go/ready.png", FIT, cheer("Ready?", 84, SKY))
    sheet.picture("go/go.png", FIT, cheer("GO!", 130, GOLD))
    add_lights(sheet, "go/", "star")

    def word(picture, start, end):
        return sprite(picture, keys={"scale": [(start, 0.2, "backOut"), (start + 12, 1), (end - 8, 1.05, "quadIn"),
                                               (end, 1.4)],
                                     "opacity": [(start, 0), (start + 4, 255), (end - 8, 255), (end, 0)]})

    # The game shows this at 0.6 of its size, 200 right of the screen's middle.
    out.layout("res/csb/gogogogo.csb",
               node(effects.burst(190, start=44, picture="go/star.png"), word("go/ready.png", 0, 44),
                                            word("go/go.png", 42, 90), at=(-200 / 0.6, 240), scale=1 / 0.6))


def _speed_up(out):
    sheet = out.sheet("res/csb/jiasuqianjin ")
    sheet.picture("speed/words.png", FIT, title("Speed up!", 0, 22, 68, GOLD))
    sheet.picture("speed/arrow.png", FIT, tube("M-9 -19L10 0L-9 19", CORAL[1], 12, 4))
    arrows = [sprite("speed/arrow.png", at=(196 + 34 * i, 0),
                     keys={"opacity": [(4 + 6 * i, 90), (12 + 6 * i, 255), (24 + 6 * i, 90)]})
              for i in range(3)]
    out.layout("res/csb/jiasuqianjin.csb",
               node(sprite("speed/words.png", keys={"position": sway((-6, 0), (6, 0), 40)}), arrows, at=(100, 140)))


def _healing(out):
    sheet = out.sheet("huixie_hetu")
    sheet.picture("heal/plus.png", (48, 48), tube("M0 -14V14M-14 0H14", LIME[1], 11, 3))
    sheet.picture("heal/heart.png", FIT, heart())
    add_lights(sheet, "heal/", "ring")
    rise = {"position": [(0, (0, 40), "quadOut"), (50, (0, 130))], "scale": [(0, 0.3, "backOut"), (16, 1)],
            "opacity": [(0, 0), (4, 255), (36, 255), (50, 0)]}
    out.layout("res/csb/huixie_xiaoguo.csb", effects.ripple(240, LIME[0], 30, picture="heal/ring.png"),
               effects.rising((150, 160), 6, WHITE, 54, 36, "heal/plus.png"), sprite("heal/heart.png", keys=rise))


def _skill_end(out):
    add_lights(out.sheet("role/jienengtexiao_het"), "skillEnd/", "ring", "star")
    out.layout("res/csb/jienengtexiao.csb", effects.ripple(320, GOLD[0], 26, picture="skillEnd/ring.png"),
               effects.burst(170, 10, (GOLD[1], WHITE, PINK[1]), 32, picture="skillEnd/star.png"))
