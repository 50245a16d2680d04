"""Animated lights for layouts, each a node centred on its position.

Give all the effects of one layout the same `duration`, and they loop together. They are drawn with the kit's sheet,
unless `picture` names a frame of your own; `kit.lights.add_lights` puts such frames into another sheet.
"""
import random

from draw import CORAL, GOLD, LIME, PINK, SKY, WHITE, polar
from pipeline.layout import node, panel, spin, sprite, sway

LOOP = 120
PARTY = (GOLD[1], CORAL[1], SKY[1], LIME[1], PINK[1])


def glow_pulse(diameter, colour=GOLD[0], duration=LOOP, times=1, picture="kit/glow.png", **fields):
    scale = diameter / 96
    keys = {"scale": sway(scale * 0.85, scale * 1.1, duration, times), "opacity": sway(150, 255, duration, times)}
    return node(sprite(picture, color=colour, keys=keys), **fields)


def rays(diameter, colour=GOLD[0], duration=LOOP, picture="kit/rays.png", **fields):
    """Turns by one ray in a loop."""
    return node(sprite(picture, color=colour, scale=diameter / 256, keys={"rotation": spin(duration, 30)}), **fields)


def sparkles(area, count=6, colour=WHITE, duration=LOOP, pixels=36, picture="kit/sparkle.png", **fields):
    """Twinkles that take turns, scattered over an area."""
    life = min(40, duration)

    def sparkle(at, start):
        scale = [(start, 0, "sineOut"), (start + life // 2, pixels / 48, "sineIn"), (start + life, 0)]
        return sprite(picture, at=at, color=colour, keys={"scale": scale, "rotation": [(start, 0), (start + life, 90)]})

    return node([sparkle(at, start) for at, start in _scatter(area, count, duration - life)], **fields)


def rising(area, count=8, colour=GOLD[0], duration=LOOP, pixels=24, picture="kit/sparkle.png", **fields):
    """Motes that float up through an area."""
    life = duration // 2

    def mote(x, start):
        return sprite(picture, color=colour, scale=pixels / 48, keys={
            "position": [(start, (x, -area[1] / 2)), (start + life, (x, area[1] / 2))],
            "opacity": [(start, 0), (start + life // 3, 255), (start + life, 0)]})

    return node([mote(x, start) for (x, _), start in _scatter(area, count, duration - life)], **fields)


def ripple(diameter, colour=WHITE, duration=40, start=0, picture="kit/ring.png", **fields):
    """A ring that widens and fades."""
    keys = {"scale": [(start, diameter / 512, "quadOut"), (start + duration, diameter / 128)],
            "opacity": _flash(start, duration)}
    return node(sprite(picture, color=colour, keys=keys), **fields)


def shine(size, duration=36, start=0, picture="kit/shine.png", **fields):
    """A slanted gleam that crosses a box of this size once. Keep the box inside a button's round corners."""
    w, h = size
    keys = {"position": [(start, (0, h / 2), "sineInOut"), (start + duration, (w, h / 2))],
            "opacity": [(start, 0), (start + duration // 3, 190), (start + 2 * duration // 3, 190),
                        (start + duration, 0)]}
    gleam = sprite(picture, scale=(h / 60, h / 12), rotation=22, keys=keys)
    return node(panel(gleam, size=size, at=(-w / 2, -h / 2), clip=True), **fields)


def burst(radius, count=12, colours=PARTY, duration=36, start=0, picture="kit/star.png", **fields):
    """Stars (or "kit/confetti.png") that fly outward once."""
    def shard(i):
        end = start + duration
        target = polar(radius * (1 if i % 2 else 0.7), 360 * i / count + 12)
        return sprite(picture, color=colours[i % len(colours)], keys={
            "position": [(start, (0, 0), "quadOut"), (end, target)],
                "rotation": [(start, 0), (end, 200 - 400 * (i % 2))],
            "scale": [(start, 0.4, "backOut"), (start + duration // 2, 1), (end, 0.5)],
                "opacity": _flash(start, duration)})

    return node([shard(i) for i in range(count)], **fields)


def _flash(start, duration):
    return [(start, 0), (start + 2, 255), (start + duration // 2, 255), (start + duration, 0)]


def _scatter(area, count, latest):
    """Places spread over the area's width, each with a starting frame."""
    dice = random.Random(count)
    starts = dice.sample([round(latest * i / max(1, count - 1)) for i in range(count)], count)
    return [((area[0] * ((i + dice.random()) / count - 0.5), area[1] * (dice.random() - 0.5)), start)
            for i, start in enumerate(starts)]
