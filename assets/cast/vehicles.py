"""The three vehicles, facing right, with the ground at y = 0.

Each is also shown with its hue turned, so only the paint is saturated: tyres, chrome and seats stay near grey.
"""
from dataclasses import dataclass

from cast.features import cord, piece, shine
from draw import CORAL, GOLD, INK, ORANGE, SKY, TEAL, VIOLET, WHITE, box, flat, line, oval, place, solid, star

CHROME = (WHITE, "#d9dbe8", "#9a9db5")
RUBBER = ("#6d6b80", "#48465c", "#333046")

BODY_HEIGHT = 90
WHEEL_RADIUS = 18
# The runner hangs a wheel's centre at 12% of its picture's height, so the picture is padded until the tyre meets the ground.
WHEEL_PICTURE_HEIGHT = 134
AXLE = -0.12 * WHEEL_PICTURE_HEIGHT


@dataclass(frozen=True)
class Vehicle:
    body: str
    wheel: str
    width: int
    wheel_picture_width: int  # sets the wheelbase
    seat: tuple  # where the rider's hip goes
    rim: float  # a rider is hidden below this height

    def axles(self):
        return (-self.width / 2 + 0.7 * self.wheel_picture_width, self.width / 2 - 0.65 * self.wheel_picture_width)

    def whole(self):
        return "".join(place(self.wheel, x, AXLE) for x in self.axles()) + self.body


def wheel(hub, spokes):
    r = WHEEL_RADIUS - 1
    return (
        piece(oval(0, 0, r, r), RUBBER, 0)
        + solid(oval(0, 0, 10.5, 10.5), CHROME, 0, outline=2)
        + flat(star(0, 0, 10, 3.6, spokes), hub[1])
        + flat(oval(0, 0, 2.6, 2.6), INK)
    )


def lamp(x, y, rx=5, ry=7):
    return solid(oval(x, y, rx, ry), (WHITE, WHITE, CHROME[1]), 2, outline=2.4)


def nozzle(x):
    return piece(
        f"M{x + 18} -30L{x} -34Q{x - 4} -23 {x} -12L{x + 18} -16Z", CHROME, 3, line(f"M{x + 6} -34V-12", RUBBER[0], 2)
    )


def scooter():
    rump = "M-66 -19Q-68 -48 -40 -48H-14Q-4 -46 -6 -32Q-6 -24 4 -24H14Q26 -26 24 -44L22 -64H35Q44 -44 36 -26Q30 -12 16 -13H-20Q-24 -27 -41 -27Q-56 -27 -58 -19Z"
    body = (
        piece(box(-67, -68, 24, 20, 6), TEAL, 3, line("M-68 -60H-42", WHITE, 3))
        + cord("M34 -40L43 -17", CHROME[1], 4)
        + cord("M29 -62L25 -72L8 -71", CHROME[1], 3)
        + solid(rump, TEAL, 4, line("M-66 -34Q-40 -41 -6 -35", WHITE, 4) + shine("M29 -58Q34 -46 31 -34"), 3)
        + piece("M24 -24Q28 -42 46 -40Q62 -38 65 -22Q46 -32 24 -24Z", TEAL, 3, shine("M38 -35Q46 -37 53 -33", 2.4))
        + piece(box(-44, -54, 40, 9, 4.5), RUBBER, 2)
        + piece(oval(33, -68, 10, 8.5), TEAL, 2)
        + lamp(41, -68)
    )
    return Vehicle(body, wheel(TEAL, 3), 140, 42, (-14, -56), 0)


def roadster():
    shell = (
        "M-76 -18Q-80 -40 -72 -50L-82 -74Q-58 -70 -44 -52H18Q60 -56 76 -38Q84 -26 78 -14H71Q69 -33 51 -33Q33 -33 31 -11"
        "H-29Q-31 -33 -49 -33Q-67 -33 -69 -15Z"
    )
    paint = (
        line("M-80 -43H30Q60 -45 80 -31", GOLD[1], 4)
        + solid(oval(0, -29, 11, 11), (WHITE, WHITE, CHROME[1]), 1, outline=2)
        + flat("M3 -37A8 8 0 1 0 8 -26A7 7 0 0 1 3 -37Z", VIOLET[1])
        + shine("M30 -49Q50 -50 62 -45", 2.5)
    )
    body = (
        nozzle(-82)
        + piece(box(-44, -72, 13, 28, 6), RUBBER, 2)
        + piece("M20 -52L15 -73Q34 -71 42 -52Z", (WHITE, "#e6f2fa", "#b9cbe0"), 3, shine("M23 -67L28 -56"))
        + solid(shell, VIOLET, 5, paint, 3)
        + piece(box(-46, -55, 68, 6, 3), CHROME, 1)
        + lamp(73, -37, 4.5, 6)
        + piece(box(70, -21, 14, 8, 4), CHROME, 1)
    )
    return Vehicle(body, wheel(VIOLET, 5), 176, 56, (-12, -53), -56)


def rocket():
    hull = "M-72 -36Q-60 -54 -34 -54H16Q62 -54 88 -29Q80 -21 68 -20Q62 -32 51 -32Q36 -32 32 -14H-30Q-34 -32 -49 -32Q-62 -32 -66 -16H-72Z"
    flames = (
        flat("M90 -50H40Q30 -50 20 -45L32 -43Q14 -42 -2 -37L16 -35Q0 -32 -22 -27L14 -26L4 -20L40 -16H90Z", ORANGE[1])
        + flat("M90 -48H50L38 -43L46 -41L20 -36L34 -33L18 -28L46 -26H90Z", GOLD[1])
        + solid("M68 -56Q60 -36 70 -16H94V-56Z", CHROME, 3, outline=2)
        + shine("M-58 -44Q-48 -49 -36 -48")
    )
    body = (
        nozzle(-86)
        + piece("M-44 -50Q-54 -69 -78 -74L-66 -42Z", GOLD, 3)
        + piece("M-87 -75Q-70 -79 -52 -73Q-68 -66 -86 -68Z", CORAL, 2)
        + piece("M16 -54L8 -72Q32 -72 46 -50Z", (WHITE, SKY[0], SKY[1]), 3, shine("M19 -66L26 -57"))
        + solid(hull, CORAL, 5, flames, 3)
        + piece(box(-38, -57, 56, 6, 3), RUBBER, 1)
        + piece("M4 -24Q-14 -34 -36 -42L-28 -20Q-10 -17 4 -24Z", GOLD, 2)
    )
    return Vehicle(body, wheel(CORAL, 4), 184, 62, (-13, -55), -58)


SCOOTER, ROADSTER, ROCKET = scooter(), roadster(), rocket()
