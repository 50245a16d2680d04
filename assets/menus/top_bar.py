"""The bar of lives, gold and diamonds."""
from draw import GOLD, LIME, WHITE, centred_box, fade, place
from kit import ui
from pipeline.layout import node, sprite

HEIGHT = 42
Y = 676


def counter(number, x, width, icon, holder, digits_x, *children):
    """The game centres the digits over `holder`."""
    return ui.pill((width, HEIGHT), sprite(f"{icon}.png", name=icon, at=(6, HEIGHT / 2)), node(name=holder, at=(digits_x, 7)), *children,
                   ui.round_button("plus", hue=LIME, diameter=50, name=f"add{number}", at=(width - 8, HEIGHT / 2 - 1)),
                   name=f"uponFloor{number}", at=(x, Y))


def build(out):
    out.picture("guangshu.png", (36, 60), place(fade(centred_box(14, 80), (WHITE, 0), (WHITE, 0.8), (WHITE, 0), across=True), turn=20))
    out.picture("life_guang.png", (64, 60), fade(centred_box(64, 60), (WHITE, 0.55), (WHITE, 0)))
    count_down = ui.heading("", 20, GOLD[0], name="Text_1_0", at=(160, HEIGHT / 2 + 1))
    out.layout("res/csb/SceneBg.csb", ui.round_button("back", name="btnBack", at=(54, Y - 2)), counter(1, 440, 230, "life", "Text_1", 78, count_down),
               counter(2, 746, 250, "coin", "Text_1_0", 126), counter(3, 1042, 210, "diamond", "Text_1_0_0", 106), size=ui.SCREEN)
