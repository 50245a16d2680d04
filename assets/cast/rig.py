"""The skeleton that all roles share, and the poses they strike. The ground is at y = 0."""
import math
from dataclasses import dataclass, replace

from cast.features import cord, eyes, piece
from cast.puppet import Joint, Part, blink, flatten, wave
from draw import oval, place

ANKLE = 7.5
FOREARM = 11.5


@dataclass(frozen=True)
class Pose:
    """Limbs are (upper, lower) angles from straight down, forward positive; the near limb comes first."""

    legs: tuple = ((0, 0), (0, 0))
    arms: tuple = ((0, 0), (0, 0))
    lean: float = 0
    nod: float = 0
    spin: float = 0  # of the whole figure, about its middle
    rise: float = 0
    advance: float = 0
    grounded: bool = False  # the lower foot stands on the ground
    stance: float = 3  # half the distance between the hips
    mood: str = "glad"
    wind: float = 1
    sweep: float = 0  # turns scarves and tails, so that they still trail when the body lies flat
    flutter: float = 0  # phase of everything that streams


def bones(angles, length):
    """The path of a two-boned limb that hangs from the origin, and its tip."""
    upper, lower = map(math.radians, angles)
    bend = (length * math.sin(upper), length * math.cos(upper))
    tip = (bend[0] + length * math.sin(lower), bend[1] + length * math.cos(lower))
    return "M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}".format(*bend, *tip), tip


def leg(look, angles, tone, flat_footed):
    path, tip = bones(angles, look.thigh)
    return cord(path, look.trousers[tone], 8 + look.girth) + place(
        look.shoe, *tip, 1, 0 if flat_footed else -angles[1] * 0.75
    )


def arm(look, angles, tone):
    path, tip = bones(angles, FOREARM)
    fist = 5.4 + look.girth / 4
    return cord(path, look.sleeve[tone], 6.5 + look.girth * 0.7) + piece(oval(*tip, fist, fist), look.skin, 1.5)


def streamers(kind, group, joint, pose, scale=1):
    """The streamers behind their owner, and those in front of it."""
    layers = ([], [])
    for number, streamer in enumerate(group):
        turn = streamer.sway * (0.5 + pose.wind / 2) * wave(pose.flutter, 0.2 * number) - streamer.droop * (
            1 - pose.wind
        )
        if kind == "tail" and not streamer.strapped:
            turn += pose.sweep
        layers[streamer.in_front].append(
            Part(
                f"{kind}{number}",
                place(streamer.drawing, scale=scale),
                joint.at(streamer.x * scale, streamer.y * scale, turn),
            )
        )
    return layers


def head_parts(look, centre, pose):
    scale, (eye_x, eye_y) = look.head_scale, look.eye_place
    behind, in_front = streamers("lock", look.on_head, centre, pose, scale)
    gaze = eyes(look.eye_gap, look.eye_size, look.iris, pose.mood, look.lashes)
    return behind, [
        Part("head", place(look.head + place(look.mouth(pose.mood), 13, 19), scale=scale), centre),
        Part("eyes", place(gaze, scale=scale), centre.at(eye_x * scale, eye_y * scale)),
        *in_front,
    ]


def figure(look, pose):
    """The parts of a posed role, from back to front."""
    reach = max(bones(angles, look.thigh)[1][1] for angles in pose.legs) if pose.grounded else 2 * look.thigh
    middle = look.neck + 7
    hip = Joint(pose.advance, -reach - ANKLE - pose.rise - middle, pose.spin).at(0, middle)
    trunk = hip.at(turn=pose.lean)
    centre = trunk.at(1, -look.neck, pose.nod).at(0, -25 * look.head_scale)
    shoulder, standing = 8 - look.neck, pose.stance > 3
    spread = pose.stance + look.girth * (1.8 if standing else 1)
    tails, _ = streamers("tail", look.on_torso, trunk, pose)
    hair, head = head_parts(look, centre, pose)
    return [
        *tails,
        *hair,
        Part("farArm", arm(look, pose.arms[1], 1 if standing else 2), trunk.at(spread + 3, shoulder)),
        Part("farLeg", leg(look, pose.legs[1], 1 if standing else 2, standing), hip.at(pose.stance + look.girth / 2)),
        Part("nearLeg", leg(look, pose.legs[0], 1, standing), hip.at(-pose.stance - look.girth / 2)),
        Part("torso", look.torso, trunk),
        Part("nearArm", arm(look, pose.arms[0], 1), trunk.at(-spread - 1, shoulder + 1)),
        *head,
    ]


def posed(look, pose):
    return flatten(figure(look, pose))


def portrait(look):
    """The head alone, around its centre."""
    behind, head = head_parts(look, Joint(), Pose(wind=0))
    return flatten(behind + head)


def run(phase):
    def stride(angle):
        thigh = 14 + 62 * math.sin(angle)
        return thigh, thigh - 50 + 44 * math.cos(angle - 2.6)

    def swing(angle):
        upper = -8 - 66 * math.sin(angle)
        return upper, upper + 82

    angle = 2 * math.pi * phase
    return Pose(
        legs=(stride(angle), stride(angle + math.pi)),
        arms=(swing(angle), swing(angle + math.pi)),
        lean=13,
        nod=-9 + 2 * wave(2 * phase),
        rise=-2.5 + 5 * math.sin(angle) ** 2,
        flutter=2 * phase,
    )


def leap(phase):
    kick = 7 * wave(phase, -0.25)
    return Pose(
        legs=((-24 - kick, -68 - kick), (82 + kick, 6)),
        arms=((-80 - kick, -55), (84 + kick, 112)),
        lean=5,
        nod=-11,
        flutter=phase + 0.25,
        wind=0.6,
    )


def somersault(phase):
    return Pose(
        legs=((105, -10), (120, 5)),
        arms=((35, 95), (55, 105)),
        lean=8,
        nod=10,
        spin=20 + 360 * phase,
        rise=-2,
        mood="joy",
        wind=0.2,
    )


def backflip(phase):
    return Pose(
        legs=((-12, -60), (40, -20)),
        arms=((-70, -100), (100, 130)),
        lean=-8,
        nod=-8,
        spin=-30 - 360 * phase,
        rise=-6,
        mood="bold",
        wind=0.4,
    )


def cartwheel(phase):
    return Pose(
        legs=((-48, -48), (48, 48)),
        arms=((-95, -105), (100, 110)),
        spin=30 + 360 * phase,
        rise=-6,
        mood="joy",
        wind=0.5,
    )


def flight(phase):
    kick = 9 * wave(phase)
    return Pose(
        legs=((-10 + kick, -24 + kick), (4 - kick, -30 - kick)),
        arms=((-24, -14), (142, 150)),
        spin=62,
        nod=-56,
        rise=-18,
        mood="bold",
        flutter=phase,
        advance=18,
        sweep=-54,
    )


def landing(phase):
    bend = 62 - 50 * phase
    return Pose(
        legs=((bend, -bend * 0.6), (bend + 16, -bend * 0.3)),
        arms=((-55, -10), (60, 95)),
        lean=bend * 0.36,
        nod=-bend * 0.2,
        grounded=True,
        wind=0.4 + phase,
    )


def hurt(_phase):
    return Pose(legs=((30, 10), (70, 50)), arms=((-80, -125), (95, 130)), spin=-14, nod=-8, mood="ouch", wind=0.3)


def swipe(phase):
    reach = -90 + 230 * phase
    return Pose(
        legs=((-26, -40), (44, 8)),
        arms=((reach, reach + 15), (30 - 80 * phase, 60)),
        lean=22 * phase,
        nod=-14 * phase,
        grounded=True,
        mood="bold",
        flutter=phase,
    )


def seated(phase):
    return Pose(legs=((66, 4), (74, 10)), arms=((74, 96), (80, 100)), lean=9, nod=-7 + 1.5 * wave(phase), flutter=phase)


GREETING = Pose(legs=((-9, -5), (9, 5)), arms=((-52, 22), (68, 112)), stance=6, wind=0, grounded=True)


def idle(look, phase):
    """Standing, breathing and waving. Parts only move and turn, so each is drawn once."""
    sway = wave(phase)
    pose = replace(GREETING, lean=-2 + 2 * sway, nod=-2 + 3 * wave(phase, 0.12), flutter=2 * phase)
    breath = 0.7 + 0.9 * wave(2 * phase)

    def moved(part):
        if part.name.endswith("Leg"):
            return part
        turn = 4 + 13 * wave(3 * phase) if part.name == "farArm" else 0
        joint = Joint(part.joint.x, part.joint.y + breath, part.joint.turn + turn)
        return replace(part, joint=joint, stretch=blink(phase) if part.name == "eyes" else (1, 1))

    return [moved(part) for part in figure(look, pose)]
