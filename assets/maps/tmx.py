"""Lays a course out in tiles and objects, and writes it as TMX."""
from collections import defaultdict

from maps.course import METALS, PROPS
from maps.objects import PLACES, PROP_TILE
from maps.tileset import COLUMNS, DEPTH, ROOT_Y, TILE, tile_index

ROWS = 20
GROUND_ROW = 14
FIRST_TERRAIN_ID = 1
FIRST_COIN_ID = 101
FIRST_PROP_ID = 111
PROP_LAYERS = ("magnet", "secenProp", "rush", "paopao", "changecoin", "aspirine")
BLOCK_LAYERS = {"crates": "hinder", "tower": "hindermore"}
# From back to front.
LAYERS = ("futi1", "futi2", "root", "treadBox", "hinder", "hindermore", "jewel", *PROP_LAYERS)


def surface_y(height):
    """In pixels from the bottom."""
    return (ROWS - 1 - GROUND_ROW + height) * TILE + ROOT_Y


class Tiling:
    def __init__(self, course):
        self.course = course
        self.layers = defaultdict(dict)
        for column, height in enumerate(course.ground):
            if height is None:
                self._lay_bridge(column)
            else:
                self._lay_ground(column, height)
        self._lay_platforms()
        self._lay_blocks()
        self._lay_pick_ups()

    def _put(self, layer, column, height, kind, depth):
        self.layers[layer][column, height - depth] = FIRST_TERRAIN_ID + tile_index(kind, depth)

    def _is_lower(self, column, height):
        ground = self.course.ground
        return 0 <= column < len(ground) and (ground[column] is None or ground[column] < height)

    def _ground_kind(self, column, height):
        if column in self.course.ramps:
            return "ramp"
        if column - 1 in self.course.ramps:
            return "crest"
        if self._is_lower(column - 1, height):
            return "left"
        return "right" if self._is_lower(column + 1, height) else ("even", "odd")[column % 2]

    def _lay_ground(self, column, height):
        kind = self._ground_kind(column, height)
        for depth in range(ROWS - GROUND_ROW + height):
            drawn = depth if depth < DEPTH else DEPTH - 2 + depth % 2
            picture = "crest" if kind == "ramp" and depth >= DEPTH else kind
            self._put("root", column, height - depth + drawn, picture, drawn)
        if kind == "left" and self.course.ground[column - 1] is not None:
            self._lay_guard("treadBox", "futi2", column - 1, height)

    def _lay_guard(self, wall_layer, top_layer, column, top):
        self._put(top_layer, column, top, "guard", 0)
        for height in range(self.course.ground[column], top):
            self._put(wall_layer, column, height + 1, "guard", 1)

    def _lay_bridge(self, column):
        far_side = next(height for height in self.course.ground[column:] if height is not None)
        for depth in (0, 1):
            self._put("futi1", column, far_side, "bridge", depth)

    def _lay_platforms(self):
        platforms = self.course.platforms
        for column, height in platforms:
            end = "_left" if (column - 1, height) not in platforms else "" if (column + 1, height) in platforms else "_right"
            for depth in (0, 1):
                self._put("futi2", column, height, "ledge" + end, depth)

    def _lay_blocks(self):
        for column, (kind, tall) in self.course.blocks.items():
            layer, floor = BLOCK_LAYERS[kind], self.course.ground[column]
            self._put(layer, column, floor + tall, kind, 0)
            for height in range(floor + 1, floor + tall):
                self._put(layer, column, height + 1, kind, 1)
            self._put(layer, column, floor + 2, kind, 2)
            if column - 1 not in self.course.blocks:
                self._lay_guard(layer, layer, column - 1, floor + tall)

    def _lay_pick_ups(self):
        for place, prop in self.course.props.items():
            self.layers[PROP_LAYERS[prop]][place] = FIRST_PROP_ID + prop
        near_props = {(column + dx, height + dy) for column, height in self.course.props for dx in (-1, 0, 1, 2) for dy in (0, 1)}
        taken = near_props.union(*(self.layers.get(name, ()) for name in ("root", "futi2", "hinder", "hindermore")))
        self.layers["jewel"] = {place: FIRST_COIN_ID + metal for place, metal in self.course.coins.items() if place not in taken}


def tile_layer(number, name, cells, columns):
    rows = (",".join(str(cells.get((column, GROUND_ROW - row), 0)) for column in range(columns)) for row in range(ROWS))
    data = ",\n".join(rows)
    return f' <layer id="{number}" name="{name}" width="{columns}" height="{ROWS}">\n  <data encoding="csv">\n{data}\n</data>\n </layer>\n'


def object_groups(course, first_number):
    groups = defaultdict(str)
    for number, (kind, column, height) in enumerate(course.objects, 1):
        group, dx, dy = PLACES[kind]
        x, y = round(column * TILE) + dx, ROWS * TILE - surface_y(height) - dy
        groups[group] += f'  <object id="{number}" x="{x}" y="{y}"><point/></object>\n'
    return "".join(f' <objectgroup id="{number}" name="{name}">\n{objects} </objectgroup>\n'
                   for number, (name, objects) in enumerate(groups.items(), first_number))


def segment_file(course, world):
    layers = Tiling(course).layers
    tile_sets = ((FIRST_TERRAIN_ID, world), (FIRST_COIN_ID, "coins"), (FIRST_PROP_ID, "props"))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<map version="1.8" orientation="orthogonal" renderorder="right-down" width="{course.length}" height="{ROWS}" '
            f'tilewidth="{TILE}" tileheight="{TILE}" infinite="0">\n'
            + "".join(f' <tileset firstgid="{first}" source="{name}.tsx"/>\n' for first, name in tile_sets)
            + "".join(tile_layer(number, name, layers[name], course.length) for number, name in enumerate(LAYERS, 1) if layers.get(name))
            + object_groups(course, len(LAYERS) + 1) + "</map>\n")


def tile_set_file(name, picture, columns, rows, properties, size=TILE):
    tiles = "".join(f' <tile id="{index}"><properties><property name="{key}" type="int" value="{value}"/></properties></tile>\n'
                    for index, key, value in sorted(properties))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<tileset version="1.8" name="{name}" tilewidth="{size}" tileheight="{size}" tilecount="{columns * rows}" columns="{columns}">\n'
            f' <image source="{picture}" width="{columns * size}" height="{rows * size}"/>\n{tiles}</tileset>\n')


def terrain_set_file(world):
    properties = [(tile_index(column, depth), "rootY", value)
                  for column, values in COLUMNS.items() for depth, value in enumerate(values) if value is not None]
    return tile_set_file(world, f"{world}.png", len(COLUMNS), DEPTH, properties)


def coin_set_file():
    return tile_set_file("coins", "../petJewel/coin.png", len(METALS), 1, [(i, "jewelType", i + 1) for i in range(len(METALS))])


def prop_set_file():
    return tile_set_file("props", "props.png", len(PROPS), 1, [], PROP_TILE)
