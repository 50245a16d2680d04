"""Reads the phrases of segments.txt into a course: ground heights, platforms, coins and objects, all in tiles."""
import math
import pathlib
from dataclasses import dataclass, field

from pipeline import AssetError

METALS = ("bronze", "silver", "gold")
PROPS = ("magnet", "portal", "rush", "shield", "potion", "heart")
JUMP_LENGTH, JUMP_HEIGHT = 6.4, 3.3
PLAIN_MARGIN = 3

SHAPES = {
    "diamond": ("   #   ", "  ###  ", " ##### ", "#######", " ##### ", "  ###  ", "   #   "),
    "heart": (" ## ## ", "#######", "#######", " ##### ", "  ###  ", "   #   "),
    "star": ("    #    ", "   ###   ", "#########", " ####### ", "  #####  ", " ### ### ", " #     # "),
}


@dataclass
class Course:
    """Heights count from the usual ground. Things are keyed by (column, height of the surface or cell)."""

    name: str
    ground: list = field(default_factory=list)  # None over a pit
    ramps: set = field(default_factory=set)
    platforms: set = field(default_factory=set)
    blocks: dict = field(default_factory=dict)  # column: (kind, height)
    coins: dict = field(default_factory=dict)
    props: dict = field(default_factory=dict)
    objects: list = field(default_factory=list)  # (kind, middle column, height)
    missiles: list = field(default_factory=list)  # (column, height)

    @property
    def length(self):
        return len(self.ground)


class Surveyor:
    """Walks along a course from the left. Each public method is a phrase."""

    def __init__(self, name):
        self.course = Course(name)
        self._height = 0

    @property
    def _column(self):
        return self.course.length

    def run(self, length, metal=None):
        self._coin_line(self._height, length, metal)
        self.course.ground += [self._height] * length

    def gap(self, length, metal=None):
        self._coin_arc(length / 2, 1 if length <= 5 else 2, metal)
        self.course.ground += [None] * length

    def float(self, height, length, metal=None):
        self.ledge(height, length, metal)
        self.gap(length)

    def ledge(self, height, length, metal=None):
        self.course.platforms |= {(self._column + i, self._height + height) for i in range(length)}
        self._coin_line(self._height + height, length, metal)

    def up(self, height, metal=None):
        self._coin_arc(-0.5, 1, metal)
        self._height += height

    def down(self, height):
        self._height -= height

    def ramp(self):
        self._height += 1
        self.course.ramps.add(self._column)
        self.run(3)

    def crates(self, length, height, metal=None):
        self._block("crates", length, height, metal)

    def tower(self, length, height, metal=None):
        self._block("tower", length, height, metal)

    def monster(self, metal=None):
        self._hazard("monster", 1, metal)

    def spikes(self, metal=None):
        self._hazard("spikes", 1, metal)

    def bar(self, metal=None):
        self._hazard("bar", 2, metal)

    def beam(self, height, metal=None):
        self._hazard("beam", 2, metal, height)

    def disc(self, height, metal=None):
        self._hazard("disc", 2, metal, height)

    def box(self, height=0):
        self._object("box", 3, height)

    def plate(self, height=0):
        self._object("plate", 3, height)

    def spring(self):
        self._object("spring", 3)

    def pets(self, count):
        for _ in range(count):
            self._object("pet", 2)

    def bigpet(self):
        self._object("bigpet", 4)

    def goal(self):
        self._object("goal", 3)

    def wave(self, length, metal):
        for i in range(length):
            lift = min(i % 8, 8 - i % 8)
            self._coin(self._column + i, self._height + 1 + lift, metal)
            self._coin(self._column + i, self._height + 2 + lift, metal)

    def shape(self, name, metal):
        for lift, row in enumerate(reversed(SHAPES[name])):
            for i in (i for i, mark in enumerate(row) if mark == "#"):
                self._coin(self._column + i, self._height + 3 + lift, metal)

    def pick(self, prop, height):
        self.course.props[self._column, self._height + height] = PROPS.index(prop)

    def missile(self, height):
        self.course.missiles.append((self._column, self._height + height))

    def _block(self, kind, length, height, metal):
        self.course.blocks.update({self._column + i: (kind, height) for i in range(length)})
        self._coin_line(self._height + height, length, metal)
        self.run(length)

    def _hazard(self, kind, jumps, metal, height=0):
        if height == 0:
            self._coin_arc(1.5, jumps, metal)
        self._object(kind, 3, height, metal if height else None)

    def _object(self, kind, length, height=0, metal=None):
        self.course.objects.append((kind, self._column + length / 2, self._height + height))
        self.run(length, metal)

    def _coin(self, column, height, metal):
        self.course.coins[column, height] = METALS.index(metal)

    def _coin_line(self, surface, length, metal):
        """The runner takes the two cells above its feet; the cheapest coins fill both."""
        for i in range(length if metal else 0):
            for lift in (1, 2) if metal == "bronze" else (1,):
                self._coin(self._column + i, surface + lift, metal)

    def _coin_arc(self, offset, jumps, metal):
        """The path of one jump or two, whose middle lies `offset` columns ahead."""
        if not metal:
            return
        middle, half = self._column + offset, JUMP_LENGTH * (0.5 if jumps == 1 else 0.85)
        for column in range(math.ceil(middle - half - 0.5), math.floor(middle + half - 0.5) + 1):
            lift = JUMP_HEIGHT * (1 if jumps == 1 else 1.75) * (1 - ((column + 0.5 - middle) / half) ** 2)
            self._coin(column, self._height + 1 + round(lift), metal)


def survey(name, phrases):
    surveyor = Surveyor(name)
    for phrase in phrases.split(","):
        word, *arguments = phrase.split()
        try:
            getattr(surveyor, word)(*(int(each) if each.isdigit() else each for each in arguments))
        except (AttributeError, KeyError, TypeError, ValueError) as error:
            raise AssetError(f'segments.txt, "{name}": cannot read "{phrase.strip()}" ({error})') from error
    course = surveyor.course
    if course.ground[:PLAIN_MARGIN] + course.ground[-PLAIN_MARGIN:] != [0] * 2 * PLAIN_MARGIN:
        raise AssetError(f'segments.txt, "{name}": must start and end with plain ground at the usual height')
    return course


def content_lines(file_name):
    lines = (line.strip() for line in pathlib.Path(__file__).with_name(file_name).read_text().splitlines())
    return [line for line in lines if line and not line.startswith("#")]


def read_courses():
    named = (line.split(":") for line in content_lines("segments.txt"))
    return {name: survey(name, phrases) for name, phrases in named}
