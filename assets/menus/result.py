"""The result floor."""
from draw import CORAL, GOLD, SKY, solid, star
from kit import effects, ui
from kit.icons import ICONS, gleam, sized
from menus.parts import bonus_box, shield
from pipeline.layout import LEFT, nested, node, sprite

FLOOR = (620, 520)
FLOOR_PLACE = (900, 400)
# Where the floor's figure stands, over its pedestal.
FIGURE_PLACE = (300, 398)
STARS = ((-104, 0), (0, 12), (104, 0))
STARS_Y = 410
# The stars sweep in from 20 times their size of 136; the game shows this picture for them while they are large.
SWEEP_STAR = 1088


def sweeping_star():
    """The result star, with an ink line that stays a few pixels wide when the star fills the screen."""
    return solid(star(0, 2.5, 30, 16), GOLD, 4.5, gleam("M-3 -14L-7 -6L-15 -4", 0.6), outline=0.25)


def line_of(caption, icon, holder, y, digit_height):
    """The game centres the digits over `holder`."""
    return [ui.inset((540, 64), ui.icon(icon, 48, at=(38, 32)), ui.heading(caption, 28, GOLD[0], anchor=LEFT, at=(74, 32)), at=(FLOOR[0] / 2, y)),
            node(name=holder, at=(400, y - digit_height / 2))]


def floor():
    middle, top = FLOOR[0] / 2, FLOOR[1] - 10
    sockets = [ui.icon("star_empty", 92, at=(middle + dx, STARS_Y + dy)) for dx, dy in STARS]
    return ui.frame(
        FLOOR,
        node(ui.ribbon("You made it!", at=(middle, top)), sockets, name="winTitle"),
        node(ui.ribbon("What a run!", hue=SKY, at=(middle, top)), effects.rays(170, at=(middle, STARS_Y)), ui.icon("trophy", 96, at=(middle, STARS_Y)), name="inf_title"),
        line_of("Score", "star", "text_curscore", 312, 54), line_of("Best", "crown", "text_historymaxscore", 240, 30),
        line_of("Distance", "flag", "text_distance", 168, 38), line_of("Gold", "coin", "text_award", 96, 38),
        ui.card((132, 56), ui.heading("New best!", 22, at=(66, 32)), hue=CORAL, name="best", at=(566, 372), rotation=10),
        name="WinFloor", at=FLOOR_PLACE)


def build(out):
    left, bottom = FLOOR_PLACE[0], FLOOR_PLACE[1] - FLOOR[1] / 2
    out.picture("menu/result_star.png", (136, 136), sized(ICONS["star"], 136))
    out.picture("menu/result_star_large.png", (SWEEP_STAR, SWEEP_STAR), sized(sweeping_star(), SWEEP_STAR))
    stars = [sprite("menu/result_star.png", name=f"Sprite_s{i}", at=(left + dx, bottom + STARS_Y + dy)) for i, (dx, dy) in enumerate(STARS, 1)]
    bonus = bonus_box(220, (64, 27), node(name="score_text", at=(164, 64)), node(name="coin_text", at=(154, 27)), name="infoBox", at=(190, 88))
    out.layout("res/csb/WinFloorLayer.csb", shield(), ui.backdrop(), ui.pedestal(400, at=(300, 272)), node(name="node_role", at=FIGURE_PLACE), floor(), stars,
               bonus, ui.push_button("Collect", size=(320, 96), name="btnGet", at=(900, 84)), size=ui.SCREEN)
    # The first runner on the floor's pedestal, for the win screen.
    out.layout("res/csb/Boy.csb", nested("res/csb/part_dorvanis.csb", at=FIGURE_PLACE, scale=0.6), size=ui.SCREEN)
