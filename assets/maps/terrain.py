"""The tile sets of the five worlds and of the bonus sky."""
import random
from dataclasses import dataclass

from PIL import Image

from draw import (CLAY, CORAL, CREAM, GOLD, INK, LIME, NIGHT, ORANGE, PINK, SKY, SLATE, TEAL, VIOLET, WHITE, box, circle,
                  clip, flat, line, mix, place, polygon, solid, twinkle)
from maps.tileset import COLUMNS, DEPTH, ROOT_Y, TILE
from pipeline.raster import TOP_LEFT, render

TOP = TILE - ROOT_Y
HEIGHT = DEPTH * TILE
FAR = 3 * TILE


def pebble(dice, earth):
    width = dice.randrange(14, 24)
    return flat(box(-width / 2, -5, width, 10, 5), dice.choice((earth[0], earth[2])), 0.55)


def sprinkle(dice, _earth):
    return place(line("M-5 0H5", dice.choice((PINK[1], TEAL[0], CREAM, GOLD[1])), 4.5), turn=dice.randrange(180))


def crystal(dice, earth):
    return flat(twinkle(0, 0, dice.randrange(5, 10)), dice.choice((WHITE, earth[0])), 0.6)


def rivet(_dice, earth):
    return flat(circle(0, 1.5, 4), earth[2]) + flat(circle(0, 0, 3.5), earth[0])


def puff(dice, _earth):
    return flat(circle(0, 0, dice.randrange(5, 9)), WHITE, 0.5)


def stone_block():
    """Dressed stone, two courses to a block, for the town's towers."""
    hue = ("#f3e3cf", "#d9bfa2", "#a88468")
    joints = line("M1.5 16H30.5M16 1.5V16M9 16V30.5M23 16V30.5", hue[2], 2)
    return solid(box(1.5, 1.5, 29, 29, 3), hue, 3, joints + flat(box(4, 4, 9, 3, 1.5), WHITE, 0.45), 3)


def log_block():
    """A log's cut end, with its rings and its bark, for the woods."""
    bark = ("#c98a5a", "#8f5a3c", "#653b2e")
    rings = line(circle(16, 16, 9) + circle(16, 16, 4.5), "#b9774a", 2) + flat(circle(16, 16, 1.6), "#8f5a3c")
    return solid(box(1.5, 1.5, 29, 29, 8), bark, 3, flat(circle(16, 16, 12.5), "#f2c48c") + rings, 3)


def candy_block():
    """A block of chocolate with a pink icing drip, for the sugar hills."""
    cocoa = ("#b77a56", "#8a4f37", "#633528")
    squares = line("M16 6V30.5M1.5 18H30.5", cocoa[2], 2)
    drip = flat("M1.5 1.5H30.5V8Q27 14 24 8Q20 3 16 10Q12 15 9 8Q6 3 1.5 9Z", PINK[0])
    return solid(box(1.5, 1.5, 29, 29, 3), cocoa, 3, squares + drip, 3)


def ice_block():
    """Clear ice with a crack and a glint, for the peaks."""
    ice = ("#eaf7ff", "#b5dcf7", "#7fb2e6")
    crack = line("M8 30L13 20L10 14L18 7", "#7fb2e6", 1.8)
    return solid(box(1.5, 1.5, 29, 29, 4), ice, 3, crack + flat("M5 5H14L5 14Z", WHITE, 0.7), 3)


def steel_block():
    """A bolted steel plate, for the works."""
    metal = ("#d6dcef", "#9aa3c7", "#6a7197")
    bolts = "".join(flat(circle(x, y, 2.2), metal[2]) + flat(circle(x - 0.6, y - 0.6, 1.1), WHITE, 0.8)
                    for x in (7, 25) for y in (7, 25))
    return solid(box(1.5, 1.5, 29, 29, 2), metal, 3, line("M7 16H25", metal[2], 2.5) + bolts, 3)


@dataclass(frozen=True)
class World:
    turf: tuple
    earth: tuple
    speck: callable
    # The turf's lower edge across one tile, as relative path data.
    fringe: str
    crate: tuple = ORANGE
    # What a climbable tower is built of.
    block: callable = stone_block


WORLDS = {
    "town": World(LIME, CLAY, pebble, "q16 18 32 0", GOLD, stone_block),
    "woods": World(ORANGE, ("#b98a6a", "#845545", "#5f3a3c"), pebble, "l8 11l8 -9l8 7l8 -9", CLAY, log_block),
    "sugar": World(PINK, ("#c98f68", "#94573f", "#6d3a35"), sprinkle, "c8 0 2 17 11 17s3 -13 10 -13s4 -4 11 -4", TEAL, candy_block),
    "frost": World((WHITE, "#f2f8ff", "#a9c8f2"), ("#a5d8ff", "#5f9be8", "#3f6cc9"), crystal, "q6 8 12 3l4 13l4 -13q6 5 12 -3", SKY,
                   ice_block),
    "works": World(TEAL, NIGHT, rivet, "h5l5 7h12l5 -7h5", GOLD, steel_block),
    "sky": World((WHITE, WHITE, "#d9ccff"), ("#f3ecff", "#dccfff", "#b9a2f5"), puff, "q16 22 32 0"),
}


def turf(world):
    edge = f"M{-FAR} {TOP + 15}" + world.fringe * 7
    band = f"{edge}V{TOP - 4}H{-FAR}Z"
    return (place(flat(band, world.earth[2]), 0, 6) + flat(band, world.turf[1]) + line(edge, world.turf[2], 3)
            + line(f"M{-FAR} {TOP + 6}H{2 * FAR}", world.turf[0], 5))


def specks(world, seed, depths):
    """Each lies inside one tile, so that any tiles fit together."""
    dice = random.Random(seed)
    return "".join(place(world.speck(dice, world.earth), 16 + dice.randrange(-3, 4), TILE * depth + dice.randrange(10, 23)) for depth in depths)


def slab(world, left, right, height, details=""):
    """Earth under turf. An end that lies outside the tile is not seen."""
    shape = box(left, TOP + 1, right - left, height, 12)
    return solid(shape, world.earth, 5, details + turf(world), 4)


def ramp(world):
    slope = slab(world, -FAR, FAR, 2 * HEIGHT)
    return f'<g transform="translate(0 {TILE}) skewY(-45)">{slope}</g>'


def bridge():
    bands = "".join(line(f"M{-FAR} {TOP + 4 + 5 * i}H{FAR}", hue[1], 5.5) for i, hue in enumerate((CORAL, GOLD, LIME, SKY)))
    return bands + line(f"M{-FAR} {TOP + 1}H{FAR}M{-FAR} {TOP + 23}H{FAR}", INK, 3) + flat(twinkle(16, TOP + 12, 6), WHITE)


def stack(block):
    return place(block, 0, TOP) + place(block, 0, TOP + TILE)


def crate(hue):
    return solid(box(1.5, 1.5, 29, 29, 4), hue, 3, line("M7 7L25 25M25 7L7 25", hue[2], 3) + line(box(7, 7, 18, 18, 1), hue[2], 2), 3)


def column_drawings(world):
    deep = 2 * HEIGHT
    return {
        "left": slab(world, 2, FAR, deep), "right": slab(world, -FAR, TILE - 2, deep),
        "even": slab(world, -FAR, FAR, deep, specks(world, 1, (2,))),
        "odd": slab(world, -FAR, FAR, deep, specks(world, 4, (3,))),
        "ramp": ramp(world), "crest": slab(world, -FAR, FAR, deep),
        "ledge_left": slab(world, 2, FAR, 38), "ledge": slab(world, -FAR, FAR, 38),
        "ledge_right": slab(world, -FAR, TILE - 2, 38), "bridge": bridge(),
        "crates": stack(crate(world.crate)), "tower": stack(world.block()), "guard": "",
    }


def build(out):
    for name, world in WORLDS.items():
        picture = Image.new("RGBA", (TILE * len(COLUMNS), HEIGHT))
        drawings = column_drawings(world)
        for index, column in enumerate(COLUMNS):
            picture.paste(render((TILE, HEIGHT), drawings[column], TOP_LEFT), (TILE * index, 0))
        out.image(f"maps/{name}.png", picture)
