"""The sweep of light that announces a line of text: the prompt to start, and the title menu's motto."""
from draw import GOLD, WHITE
from kit import effects
from kit.lights import add_lights
from pipeline.layout import sprite, tween

FRAMES = 36


def build(out):
    add_lights(out.sheet("zhongyaotishi_hetu"), "herald/", "glow", "sparkle")
    out.layout("res/csb/zhongyaotishi_texiao.csb", band(GOLD[0], 5.5, 1.1), band(WHITE, 4.5, 0.35), comet(-1), comet(1),
               effects.sparkles((380, 60), 7, duration=FRAMES, picture="herald/sparkle.png"), duration=FRAMES)


def band(colour, length, thickness):
    return sprite("herald/glow.png", color=colour, keys={
        "scale": tween((0, (0.2, thickness)), (24, (length, thickness)), (FRAMES, (length, 0)), ease="quadOut"),
        "opacity": tween((0, 0), (6, 255), (26, 255), (FRAMES, 0))})


def comet(direction):
    return sprite("herald/sparkle.png", keys={
        "position": tween((0, (0, 0)), (28, (210 * direction, 0)), ease="quadOut"),
        "scale": tween((0, 0), (8, 1.6), (FRAMES, 0)),
        "rotation": tween((0, 0), (FRAMES, 180 * direction))})
