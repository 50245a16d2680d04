"""The map's objects and prop tiles, and where the game wants them."""
from draw import CORAL, GOLD, LIME, PINK, SKY, VIOLET, place
from kit.icons import gold_star, heart, magnet, potion, rocket, shield, sized
from kit.props import bubble

PROP_TILE = 64
# In the order of `course.PROPS`.
PROP_PICTURES = ((magnet(), SKY), (gold_star(), VIOLET), (rocket(), GOLD), (shield(), LIME), (potion(), PINK), (heart(), CORAL))

# Kind: its object group, and the offset of its point from the middle of its base. The game draws and hits most
# objects some way from their point.
PLACES = {
    "monster": ("enemy", 60, 60),
    "spikes": ("hinderObj", -40, 0),
    "box": ("treadBox", 42, 41),
    "plate": ("blue_plate_press", 42, 41),
    "spring": ("plate_press", 42, 0),
    "pet": ("jewelPet", 0, 30),
    "bigpet": ("jewelPetBig", 0, 62),
    "bar": ("dead_shu", 0, 64),
    "beam": ("dead_heng", 0, 0),
    "disc": ("dead_cir", 0, 50),
    # A rush ends 40 below the marker's lower edge, which therefore hangs 40 above the ground.
    "goal": ("gameOver", 52, 200),
}


def build(out):
    strip = "".join(place(sized(bubble(icon, hue), PROP_TILE - 4), PROP_TILE * (i + 0.5), PROP_TILE / 2) for i, (icon, hue) in enumerate(PROP_PICTURES))
    out.picture("maps/props.png", (PROP_TILE * len(PROP_PICTURES), PROP_TILE), strip, (0, 0))
