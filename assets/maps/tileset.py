"""Where each tile lies in a world's tile set, and what it means to the runner."""
TILE = 32
# How far above the bottom of its cell a surface lies.
ROOT_Y = 10
WALL = -1
DEPTH = 4

_EARTH = (ROOT_Y, WALL, WALL, WALL)
_SHELF = (ROOT_Y, None)
_BLOCK = (ROOT_Y, WALL, WALL)

# The picture's columns, each with the "rootY" of its tiles from the top down.
COLUMNS = {
    "left": _EARTH, "even": _EARTH, "odd": _EARTH, "right": _EARTH,
    # A runner steps up from a cell without a surface, and must not meet a wall half-way.
    "ramp": (None, None, WALL, WALL), "crest": (ROOT_Y, None, WALL, WALL),
    "ledge_left": _SHELF, "ledge": _SHELF, "ledge_right": _SHELF, "bridge": _SHELF,
    "crates": _BLOCK, "tower": _BLOCK,
    # Invisible, before a wall: the runner's middle is what meets tiles, and its face should stop at the wall.
    "guard": (ROOT_Y, WALL),
}


def tile_index(column, depth):
    return depth * len(COLUMNS) + list(COLUMNS).index(column)
