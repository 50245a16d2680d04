"""Cut-out figures. A pose is a list of parts, which can be flattened into a frame or played as a timeline."""
import math
from dataclasses import dataclass

from draw import place, stretch
from pipeline.layout import node, sprite
from pipeline.raster import FIT

KEY_INTERVAL = 4  # frames between the keys of a sampled timeline


@dataclass(frozen=True)
class Joint:
    """A place and a clockwise turn, in drawing units with y down."""

    x: float = 0
    y: float = 0
    turn: float = 0

    def at(self, x=0, y=0, turn=0):
        """The joint that hangs from this one at its own point (x, y)."""
        cos, sin = math.cos(math.radians(self.turn)), math.sin(math.radians(self.turn))
        return Joint(self.x + x * cos - y * sin, self.y + x * sin + y * cos, self.turn + turn)


@dataclass(frozen=True)
class Part:
    """A drawing whose origin is its pivot."""

    name: str
    drawing: str
    joint: Joint = Joint()
    stretch: tuple = (1, 1)


def flatten(parts):
    return "".join(place(stretch(p.drawing, *p.stretch), p.joint.x, p.joint.y, 1, p.joint.turn) for p in parts)


def wave(phase, lag=0):
    return math.sin(2 * math.pi * (phase - lag))


def blink(phase):
    """The stretch of a pair of eyes that shut once a cycle."""
    return (1, 0.12 if 0.68 < phase % 1 < 0.72 else 1)


def animated(sheet, prefix, pose_at, duration, detail, **fields):
    """A layout node that loops `pose_at(phase)`. Its parts go into the sheet at `detail` pixels to the unit."""
    frames = range(0, duration + 1, KEY_INTERVAL)
    poses = [pose_at(frame / duration) for frame in frames]

    def moving(states):
        picture = f"{prefix}/{states[0].name}.png"
        sheet.picture(picture, FIT, place(states[0].drawing, scale=detail))
        tracks = {
            "position": [(p.joint.x * detail, -p.joint.y * detail) for p in states],
            "rotation": [p.joint.turn for p in states],
            "scale": [p.stretch for p in states],
        }
        keys = {name: list(zip(frames, values)) for name, values in tracks.items() if len(set(values)) > 1}
        return sprite(picture, at=tracks["position"][0], rotation=tracks["rotation"][0], keys=keys or None)

    return node([moving(states) for states in zip(*poses)], **fields)
