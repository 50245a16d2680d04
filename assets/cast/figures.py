"""The roles in the menus: animated figures, heads, names and still pictures, and their small exclusive copies."""
from dataclasses import replace
from functools import partial
from typing import NamedTuple

from cast import rig
from cast.features import sparkle
from cast.looks import LOOKS
from cast.puppet import animated
from cast.roster import COMPANIONS, ROLES
from cast.tables import head_picture, name_picture, write_name
from draw import CORAL, GOLD, LIME, PINK, SKY, TEAL, VIOLET, WHITE, circle, glow, place, solid, title


class Figure(NamedTuple):
    file: str  # of the layout and of its sheet
    feet: tuple  # from the layout's origin, where the screens' own offsets put them on the floor
    scale: float
    name_file: str
    backdrop: tuple  # the hue behind the head


FIGURES = (
    Figure("part_dorvanis", (0, -200), 3.5, "dorvanis", GOLD),
    Figure("part_pang", (0, -200), 3.5, "xiaopangs", SKY),
    Figure("part_pelv", (0, -200), 3.5, "pelve", VIOLET),
    Figure("front_girl", (0, -15), 3.5, "lunovi", TEAL),
    Figure("dogdogblack", (120, -160), 3.3, "pic_haqi", LIME),
    Figure("bluefoxgril", (70, -60), 2.5, "pic_talvise", PINK),
)
STILLS = {"role/hongmao.png": 0, "role/xiaopang.png": 1, "role/xingxingren.png": 2, "role/hongyinvhai.png": 3}
RIBBONS = (("HOT", CORAL), ("NEW", LIME), ("TOP", SKY))
DETAIL = 2.4  # pixels to the rig's unit at the largest size that a screen shows
LOOP = 192


def medallion(index, diameter):
    """The head in a round frame."""
    face = place(rig.portrait(LOOKS[index]), -2, 5, 0.88)
    return place(solid(circle(0, 0, 42), FIGURES[index].backdrop, 5, face, 4), scale=diameter / 90)


def add_role(out, index):
    figure, look, name = FIGURES[index], LOOKS[index], ROLES[index].name
    sheet = out.sheet(figure.file)
    out.layout(
        f"res/csb/{figure.file}.csb",
        animated(
            sheet,
            f"figure/{name.lower()}",
            partial(rig.idle, look),
            LOOP,
            DETAIL,
            name="figure",
            at=figure.feet,
            scale=figure.scale / DETAIL,
        ),
    )
    sheet.picture(f"pic_head_role{index + 1}.png", (90, 90), medallion(index, 90))
    out.picture(head_picture(index), (84, 84), medallion(index, 84))
    write_name(out, name_picture(index), name, (100, 36), WHITE)
    write_name(out, f"name/{figure.name_file}.png", name, (180, 44))


def add_companion(sheet, index):
    look = LOOKS[index]
    small = replace(look, head_scale=look.head_scale * 1.2, thigh=look.thigh * 0.75)
    stars = sparkle(-76, -66, 13) + sparkle(80, -30, 10) + sparkle(66, 66, 8, WHITE)
    hop = place(rig.posed(small, rig.leap(0)), 6, 92, 1.22)
    sheet.picture(f"petOnly/petOnly_{index + 1}.png", (200, 210), glow(0, 0, 100, GOLD[0], 0.55) + stars + hop)
    sheet.picture(f"petOnly/petOnlyHead_{index + 1}.png", (70, 70), medallion(index, 70))
    write_name(sheet, f"petOnly/petOnly_name{index + 1}.png", COMPANIONS[index], (200, 42))


def ribbon(words, hue):
    """A band across the top right corner of a card."""
    return solid("M-42 -42H0L42 0V42Z", hue, 4, outline=3) + place(title(words, 0, -8, 21), turn=45)


def build(out):
    companions = out.sheet("pet/petOnlyPngs")
    for index in range(len(ROLES)):
        add_role(out, index)
        add_companion(companions, index)
    for number, (words, hue) in enumerate(RIBBONS, start=1):
        companions.picture(f"petOnly/petOnly_zs{number}.png", (88, 88), ribbon(words, hue))
    for name, index in STILLS.items():
        out.picture(name, (200, 220), place(rig.posed(LOOKS[index], rig.GREETING), scale=1.45), (105, 214))
