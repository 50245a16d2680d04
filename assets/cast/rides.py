"""The vehicles in the shop and in a run, each role at their controls, and the table that puts them together."""
from PIL import Image

from cast import rig
from cast.looks import LOOKS
from cast.pets import flight_frames
from cast.puppet import flatten
from cast.roster import RIDES, ROLES
from cast.tables import element, head_picture, name_picture, write_name, write_table
from cast.vehicles import BODY_HEIGHT, ROADSTER, ROCKET, SCOOTER, WHEEL_PICTURE_HEIGHT
from draw import GOLD, ORANGE, WHITE, box, circle, clip, fade, flat, place
from pipeline.layout import sprite, sway
from pipeline.raster import render

VEHICLES = {"scooter": SCOOTER, "roadster": ROADSTER, "rocket": ROCKET}
SHOP_FILES = {"scooter": ("car_1", "car_1_1"), "roadster": ("car_2", "car_2_1"), "rocket": ("car_3_1", "car_3")}
NAME_FILES = ("xiaodianping", "pic_xiaodianyu", "anye", "lieyan", "pic_quenlith", "pic_zisefb4563")
SHOP_SIZE = (250, 201)
BODY_CENTRE = 0.4 * BODY_HEIGHT  # the runner centres body and rider at this height
RIDER_FRAME = (200, 240)
RIDER_SCALE = 0.84
RIDER_FRAMES = 3


def add_shop_pictures(out, key, vehicle):
    picture, mask_name = SHOP_FILES[key]
    scale = min(1.6, 242 / vehicle.width)
    image = render(SHOP_SIZE, place(vehicle.whole(), 0, 40 * scale, scale))
    mask = Image.new("RGBA", SHOP_SIZE, WHITE)
    mask.putalpha(image.getchannel("A"))
    out.image(f"car/{picture}.png", image)
    out.image(f"car/{mask_name}.png", mask)


def rider(look, vehicle, phase):
    """Drawn over the vehicle, so whatever the cockpit would hide is cut away."""
    parts = rig.figure(look, rig.seated(phase))
    hip = next(part.joint for part in parts if part.name == "torso")
    seated = place(place(flatten(parts), -hip.x, -hip.y), *vehicle.seat, RIDER_SCALE)
    return clip(box(-100, vehicle.rim - 200, 200, 200), seated)


def ride_entry(sheet, number, key, role):
    names = [f"{key}/{ROLES[role].name.lower()}{frame}.png" for frame in range(RIDER_FRAMES)]
    for frame, name in enumerate(names):
        sheet.picture(name, RIDER_FRAME, place(rider(LOOKS[role], VEHICLES[key], frame / RIDER_FRAMES), 0, BODY_CENTRE))
    return element("ride", id=number, extra="", rider=names, body=f"{key}/body.png", wheel=f"{key}/wheel.png")


def role_entry(sheet, role):
    return element(
        "role",
        element("open", ride_entry(sheet, 0, "scooter", role)),
        element("mounted", ride_entry(sheet, 0, "roadster", role), ride_entry(sheet, 1, "rocket", role)),
        element("pets", *(element("pet", id=index, frames=flight_frames(index)) for index in range(3))),
        id=role,
        name=name_picture(role),
        head=head_picture(role),
    )


def add_jet(out):
    def tongue(length, width, colour):
        return flat(
            f"M0 {-width * .6}Q{-length * .3} {-width * 1.5} {-length} 0Q{-length * .3} {width * 1.5} 0 {width * .6}Z",
            colour,
        )

    def puff(height, times):
        starts = range(0, 24, 24 // times)
        return sprite(
            "jet/spark.png",
            keys={
                "position": [key for at in starts for key in ((at, (-20, 4)), (at + 24 // times - 1, (-110, height)))],
                "opacity": [key for at in starts for key in ((at, 255), (at + 24 // times - 1, 0))],
            },
        )

    sheet = out.sheet("car/penyan")
    sheet.picture(
        "jet/flame.png", (88, 40), tongue(84, 17, ORANGE[1]) + tongue(62, 12, GOLD[1]) + tongue(36, 7, WHITE), (86, 20)
    )
    sheet.picture("jet/spark.png", (12, 12), flat(circle(0, 0, 5), GOLD[0]))
    flame = sprite("jet/flame.png", at=(22, 4), anchor=(1, 0.5), keys={"scale": sway((1, 1), (0.72, 0.88), 24, 3)})
    out.layout("car/pengyanxiaoguo.csb", puff(24, 1), puff(-8, 2), flame)


def build(out):
    sheet = out.sheet("role/zjPlist")
    for key, vehicle in VEHICLES.items():
        add_shop_pictures(out, key, vehicle)
        sheet.picture(f"{key}/body.png", (vehicle.width, BODY_HEIGHT), place(vehicle.body, 0, BODY_CENTRE))
        sheet.picture(f"{key}/wheel.png", (vehicle.wheel_picture_width, WHEEL_PICTURE_HEIGHT), vehicle.wheel)
    for file, ride in zip(NAME_FILES, RIDES):
        write_name(out, f"name/{file}.png", ride.name, (180, 44))
    gleam = fade(box(-26, -130, 52, 260), (WHITE, 0), (WHITE, 0.75), (WHITE, 0), across=True)
    out.picture("car/car_guang.png", (130, 210), place(gleam, turn=18))
    add_jet(out)
    write_table(
        out, "otherPng/rideconfig.xml", element("rides", *(role_entry(sheet, role) for role in range(len(ROLES))))
    )
