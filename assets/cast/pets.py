"""The pets' pictures, frames and animated figures, and the table that lists them."""
from functools import partial

from PIL import ImageOps

from cast.critters import CRITTERS, bounding, hovering, sitting
from cast.features import sparkle
from cast.puppet import animated, flatten
from cast.roster import PETS
from cast.tables import element, write_name, write_table
from draw import GOLD, LIME, NIGHT, PINK, SKY, SLATE, WHITE, glow, place
from pipeline.raster import render

FOLDER = "petAll/"
PICTURE = (160, 150)
NAME_COLOURS = (GOLD, WHITE, LIME, SKY, PINK)
LARGEST = (1.7, 1.35, 1.45, 1.6, 1.7)
RUN_FRAMES = 6
FLIGHT_FRAME = (116, 136)
FLIGHT_CENTRE = (58, 48)  # high in the frame, which keeps the pet clear of a rider's head
PRIZES = ((1, 6), (1, 3), (2, 3), (1, 5), (1, 4), (0, 0))
PREVIEWS = ("EE.png", "pet.png", "tavri00001.png")
# The flying pets: layout, sheet, where they hover and their scale, which evens out what the screens apply.
FLYERS = (
    ("coverEdynamic", "pet/lucky", (0, 0), 1.3),
    ("dragon", "dragon", (28, 10), 1.4),
    ("pet_tavrilalala", "pet_tavrilalala", (12, 40), 1.1),
)
DETAIL = 1.5
LOOP = 144


def flight_frames(index):
    stem = "petRun" if index == 0 else f"petRun/{PETS[0][index].name.lower()}"
    return [f"{stem}{number}.png" for number in range(1, RUN_FRAMES + 1)]


def aura(kind, radius):
    """The rarer the type, the more it glitters."""
    rank = (4, 0, 0, 2, 3)[kind]
    glints = ((-0.8, -0.72, 11), (0.82, 0.7, 9), (0.74, -0.8, 7), (-0.78, 0.78, 7))[:rank]
    halo = glow(0, 0, radius, NAME_COLOURS[kind][0], rank / 4) if rank else ""
    return halo + "".join(sparkle(x * radius, y * radius, r) for x, y, r in glints)


def portrait(kind, index, size):
    """The pet, as large as the picture allows up to a limit that keeps the common ones modest."""
    drawing = flatten(sitting(CRITTERS[kind][index]))
    left, top, right, bottom = (edge - 150 for edge in render((300, 300), drawing).getchannel("A").getbbox())
    scale = min(LARGEST[kind], (size[0] - 4) / (right - left), (size[1] - 4) / (bottom - top))
    return aura(kind, min(size) / 2) + place(place(drawing, -(left + right) / 2, -(top + bottom) / 2), scale=scale)


def greyed(image):
    grey = ImageOps.colorize(image.convert("L"), NIGHT[2], SLATE[1])
    grey.putalpha(image.getchannel("A"))
    return grey


def add_pictures(out, kind, index):
    key, sheet = f"{kind}_{index}", out.sheet("pet/petAllPlist")
    picture = render(PICTURE, portrait(kind, index, PICTURE))
    sheet.image(f"{FOLDER}{key}.png", picture)
    sheet.image(f"{FOLDER}{key}_grey.png", greyed(picture))
    write_name(sheet, f"{FOLDER}{key}_name.png", PETS[kind][index].name, (160, 38), NAME_COLOURS[kind])


def add_ground_pet(out, kind, index):
    """The screens and the run place these pictures by their middle, so that is where the feet are."""
    critter, key = CRITTERS[kind][index], f"{kind}_{index}"
    out.sheet("pet/petAllFacePlist").picture(
        f"{FOLDER}petFace/{key}.png", (170, 250), place(flatten(sitting(critter)), 0, 6, 1.15)
    )
    names = [f"{key}_{number}.png" for number in range(1, RUN_FRAMES + 1)]
    # The last frame doubles as the jump, so the cycle ends at the top of the hop.
    for number, name in enumerate(names, start=1):
        hop = place(flatten(bounding(critter, number / RUN_FRAMES)), scale=0.74)
        out.sheet("pet/petAllActionRun").picture(f"{FOLDER}run/{name}", (120, 170), hop)
    return f"{FOLDER}run/", names


def in_flight(critter, phase):
    return place(flatten(hovering(critter, phase)), 0, 38, 0.74)


def add_flying_pet(out, index):
    critter, (layout, sheet, at, scale) = CRITTERS[0][index], FLYERS[index]
    figure = animated(
        out.sheet(sheet),
        f"figure/{PETS[0][index].name.lower()}",
        partial(hovering, critter, beats=4),
        LOOP,
        DETAIL,
        name="figure",
        at=at,
        scale=scale / DETAIL,
    )
    out.layout(f"res/csb/{layout}.csb", figure)
    if index == 0:
        out.layout("res/csb/Battle_lucky.csb", figure | {"position": [0, -20], "scale": [1.1 / DETAIL] * 2})
    for number, name in enumerate(flight_frames(index)):
        out.sheet("petRun").picture(name, FLIGHT_FRAME, in_flight(critter, number / RUN_FRAMES), FLIGHT_CENTRE)
    out.picture(PREVIEWS[index], PICTURE, portrait(0, index, PICTURE))
    return "", flight_frames(index)


def pet_entry(out, kind, index):
    add_pictures(out, kind, index)
    prefix, frames = add_ground_pet(out, kind, index) if kind else add_flying_pet(out, index)
    pet, key = PETS[kind][index], f"{kind}_{index}"
    rates = {name: getattr(pet, name) / 100 for name in ("coin", "score", "magnet", "bonus", "monsters")}
    return element(
        "pet",
        id=index,
        name=pet.name,
        namePicture=f"{key}_name.png",
        folder=FOLDER,
        framePrefix=prefix,
        rateId=pet.rate_id,
        picture=f"{key}.png",
        greyPicture=f"{key}_grey.png",
        frames=frames,
        **rates,
        health=0,
        cooldown=pet.cooldown,
        description=pet.perks(),
    )


def build(out):
    kinds = [
        element("petType", *(pet_entry(out, kind, index) for index in range(len(pets))), id=kind)
        for kind, pets in enumerate(PETS)
    ]
    write_table(out, "otherPng/PetAllConfig.xml", element("pets", *kinds))
    for kind, index in PRIZES:
        out.picture(f"UI/awardpet/pet_a_{kind}_{index}.png", (128, 144), portrait(kind, index, (128, 144)))
    for number, strength in enumerate((0.4, 0.7, 1, 0.7, 0.4), start=1):
        lit = (
            glow(0, 0, 48, GOLD[0], strength)
            + in_flight(CRITTERS[0][0], number / 5)
            + sparkle(34, -32, 12 * strength, WHITE)
        )
        out.sheet("petRun").picture(f"petLight{number}.png", FLIGHT_FRAME, lit, FLIGHT_CENTRE)
