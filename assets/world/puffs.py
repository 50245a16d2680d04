"""Brief effects in a few frames each: dust, sparks and blasts. `t` runs from 0 to 1 over an effect's frames."""
from draw import CREAM, GOLD, ORANGE, PINK, SLATE, WHITE, circle, clip, fade, faint, flat, glow, line, oval, place, polar, star, twinkle
from kit.props import winged_heart
from world.power_ups import around, dart


def build(out):
    def series(sheet, pattern, count, size, drawing, origin=None):
        for i in range(count):
            out.sheet(sheet).picture(pattern.format(i + 1), size, drawing(i / (count - 1)), origin)

    series("eat", "eat{}.png", 8, (80, 120), coin_sparks, (40, 50))
    series("flyEffect/eat_effect", "eat_effect{}.png", 2, (130, 130), pop)
    # The game sets a blast near the corner of the monster's hit box.
    series("flyEffect/eBlast", "eblast{}.png", 5, (260, 180), blast, (175, 78))
    series("bigLoad", "load_{}.png", 5, (130, 80), dust, (65, 44))
    series("bigLoad", "bigLoad{}.png", 4, (190, 80), lambda t: place(dust(t), scale=1.45), (95, 62))
    series("roleFlyEffect_line", "jump_light{}.png", 7, (100, 36), jump_ring)
    series("protect_new", "revive ({}).png", 15, (110, 200), revival, (55, 190))
    out.picture("load.png", (99, 97), place(dust(0.4), 0, 20, 0.9))
    out.sheet("roleFlyEffect").picture("flyEffect/fly_effect15.png", (80, 40),
                                       puff(circle(-20, 3, 12) + circle(0, -1, 17) + circle(21, 3, 12)))
    out.sheet("roleFlyEffect").picture("flyEffect/fly_effect18.png", (110, 36),
                                       "".join(place(dart(w, 5, WHITE, 0.9), 0, y)
                                               for w, y in ((70, -13), (106, 0), (70, 13))))


def puff(shape, colour=WHITE, shade=SLATE[0]):
    return clip(shape, flat(shape, shade) + place(flat(shape, colour), -2, -4))


def coin_sparks(t):
    sparks = "".join(flat(twinkle(*polar(8 + 26 * t ** 0.6, angle), r * (1 - 0.8 * t)), colour)
                     for angle, r, colour in ((20, 12, WHITE), (110, 8, GOLD[0]), (215, 10, WHITE), (300, 9, GOLD[0])))
    return faint(sparks, 1 - 0.7 * t)


def pop(t):
    rays = around(8, line(f"M0 {-26 - 24 * t}v{-16 + 6 * t}", GOLD[0], 6 - 2 * t))
    return (glow(0, 0, 48, GOLD[0], 0.9 - 0.6 * t) + rays + line(circle(0, 0, 18 + 22 * t), WHITE, 7 - 4 * t)
            + flat(twinkle(0, 0, 26 - 14 * t), WHITE))


def blast(t):
    flash = (flat(star(0, 0, 50 + 70 * t, 26 + 30 * t, 9), ORANGE[1])
             + flat(star(0, 0, 36 + 60 * t, 18 + 30 * t, 9), GOLD[0]) if t < 0.3 else "")
    smoke = "".join(circle(*polar(10 + 46 * t, angle), (24 if i % 2 else 19) * (1 - 0.75 * t * t))
                    for i, angle in enumerate(range(0, 360, 45)))
    stars = around(5, flat(star(0, -34 - 32 * t, 11 - 4 * t, 5.5 - 2 * t), GOLD[1]))
    return flash + (faint(puff(smoke, WHITE, PINK[0]) + place(stars, turn=20), 1.3 - 0.7 * t) if t else "")


def dust(t):
    rolls = "".join(circle(side * (near + far * t), -lift * t - 6, r * (1 - 0.6 * t))
                    for side in (-1, 1) for near, far, lift, r in ((8, 22, 4, 13), (20, 26, 12, 11), (30, 27, 2, 8)))
    return faint(puff(rolls, WHITE, CREAM), 1 - 0.6 * t)


def jump_ring(t):
    return line(oval(0, 0, 16 + 31 * t, 5 + 10 * t), WHITE, 6 - 4 * t, 1 - 0.8 * t)


def revival(t):
    strength = min(1, 0.3 + 3 * t, 0.2 + 3 * (1 - t))
    heart = glow(0, 0, 40, GOLD[0]) + winged_heart()
    trail = fade("M-16 0H16L3 44H-3Z", (GOLD[0], 0.8), (GOLD[0], 0))
    return faint(place(trail + heart, 0, -44 - 104 * t), strength)
