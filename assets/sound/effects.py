"""One short sound for each event. Mastering evens out their loudness, so levels here only balance the layers."""

from .instruments import bell, block, brass, burst, chip, cymbal, flute, glass, marimba, pad, pluck, snare, thump
from .mastering import add_effect
from .synth import SAW, SINE, SQUARE, TRIANGLE, curve, decay, fade, glide, mix, pitch, reverb, tone, vibrato, wind

EFFECTS = {}


def effect(name):
    def register(function):
        EFFECTS[name] = function
        return function

    return register


def run(instrument, notes, gap, ring, last=None):
    """Notes `gap` apart, each `ring` long, or `last` for the final one. "." skips a turn."""
    notes = notes.split()
    lengths = [ring] * (len(notes) - 1) + [last or ring]
    return mix(*((i * gap, instrument(pitch(note), lengths[i])) for i, note in enumerate(notes) if note != "."))


def chord(instrument, notes, seconds):
    return run(instrument, notes, 0, seconds) / len(notes.split()) ** 0.5


def slide(seconds, *frequencies, partials=TRIANGLE):
    return fade(tone(glide(seconds, *frequencies), partials), 0.006, seconds / 2)


def whoosh(seconds, *centres):
    return fade(wind(glide(seconds, *centres)), seconds / 4, seconds / 2)


def sparkle():
    return run(glass, "G6 E7 C7 G7 D7 C8", 0.05, 0.2)


# Buttons and menus


@effect("m_btn_click.mp3")
def click():
    return mix(slide(0.07, 520, 900, 980, partials=SINE), 0.3 * block())


@effect("m_btn.mp3")
def press():
    return mix(thump(760, 420, 0.1), 0.15 * burst(0.02, 2000, 6000))


@effect("menu.mp3")
def menu_choice():
    return run(marimba, "G5 D6", 0.06, 0.03)


@effect("e_error.mp3")
def refusal():
    return run(chip, "Eb4 A3", 0.13, 0.1, last=0.2)


@effect("buy.mp3")
def cash_register():
    return mix(0.7 * burst(0.05, 900, 4000), (0.05, 0.6 * block()), (0.11, chord(bell, "A6 C#7", 0.5)))


@effect("openBox.mp3")
def lid():
    return mix(thump(340, 190, 0.1), (0.06, 0.4 * slide(0.16, 240, 330, 620, partials=SAW)), (0.22, bell(1568, 0.35)))


@effect("m_open_treasure.mp3")
def treasure():
    harp = run(pluck, "F4 A4 C5 F5 A5 C6", 0.045, 0.25)
    return reverb(mix(thump(300, 160, 0.1), (0.04, harp), (0.32, bell(pitch("F6"), 0.6)), (0.36, 0.3 * sparkle())), 0.3)


@effect("m_level_up.mp3")
def level_up():
    return reverb(run(chip, "D5 F#5 A5 E5 G#5 B5 E6", 0.065, 0.07, last=0.35), 0.3)


@effect("e_touch_pet.mp3")
def squeak():
    return mix(slide(0.1, 900, 1500, 1300), (0.12, slide(0.16, 1100, 1900, 1750, 1400)))


# Pick-ups

COIN_PHRASES = {
    # The three coins of a run, from the cheapest up.
    "m_get_star_01.mp3": (bell, "G5 C6"),
    "m_get_star_02.mp3": (bell, "A5 E6"),
    "m_get_star_03.mp3": (bell, "C6 E6 G6"),
    "m_get_star_04.mp3": (marimba, "D5 A5"),
    "m_get_star_05.mp3": (marimba, "F#5 B5"),
    "m_get_star_06.mp3": (marimba, "A5 D6 F#6"),
    "m_copper.mp3": (glass, "B5 B5"),
    "m_silver.mp3": (glass, "D6 F6"),
    "m_gold.mp3": (glass, "E6 G#6 B6"),
    "m_get_flystar.mp3": (bell, "A6 E6 A6 D7"),
    "m_get_star_pet.mp3": (flute, "F6 D6 A6"),
}
for name, phrase in COIN_PHRASES.items():
    EFFECTS[name] = lambda phrase=phrase: run(*phrase, gap=0.045, ring=0.07, last=0.2)


@effect("m_get_ruby.mp3")
def jewel():
    return reverb(run(glass, "D6 A6 F#6 D7", 0.06, 0.25, last=0.4), 0.35)


@effect("m_bonus.mp3")
def bonus():
    return reverb(mix(run(marimba, "C5 E5 G5 C6 G5 C6 E6 G6", 0.07, 0.05, last=0.3), (0.5, 0.3 * sparkle())), 0.25)


@effect("m_huixue.mp3")
def heal():
    bubbles = [(0.08 * i, slide(0.09, low, low * 1.7, partials=SINE)) for i, low in enumerate((330, 415, 495))]
    return reverb(mix(*bubbles, (0.24, 0.8 * chord(flute, "B5 E6", 0.3))), 0.3)


@effect("addLife.mp3")
def revive():
    glow = fade(chord(pad, "A4 E5 A5", 0.9), 0.25, 0.5)
    return reverb(mix(0.7 * glow, run(bell, "A4 C#5 E5 A5 C#6 E6 A6", 0.075, 0.4)), 0.35)


@effect("m_magnet.mp3")
def magnet():
    return fade(tone(glide(0.65, 220, 440, 560) * vibrato(0.65, 15, 2.5), SQUARE), 0.03, 0.3)


# Moving

EFFECTS["m_jumpboy.mp3"] = lambda: slide(0.16, 240, 400, 520, partials=SQUARE)
EFFECTS["m_jumpgirl.mp3"] = lambda: slide(0.15, 420, 700, 900)


def somersault(start, partials):
    hop = slide(0.08, start, start * 1.5, partials=partials)
    flip = slide(0.17, start * 1.25, start * 2.2, start * 2.7, partials=partials)
    return mix(hop, (0.07, flip), 0.3 * whoosh(0.24, 1200, 3200))


EFFECTS["m_second_jump_boy.mp3"] = lambda: somersault(300, SQUARE)
EFFECTS["m_second_jump_girl.mp3"] = lambda: somersault(500, TRIANGLE)


@effect("m_spring.mp3")
def spring():
    wobble = vibrato(0.55, 19, 4 * decay(0.55, 0.3))
    return fade(tone(glide(0.55, 150, 380, 520, 600) * wobble, SAW) * decay(0.55, 0.3), release=0.2)


@effect("bigLoad.mp3")
def giant_landing():
    return mix(thump(240, 70, 0.38), 0.7 * burst(0.3, 150, 900), (0.13, 0.4 * thump(190, 90, 0.16)))


@effect("m_rush.mp3")
def rush():
    engine = tone(glide(1.8, 110, 300, 400, 440, 460) * vibrato(1.8, 24, 0.5), SAW)
    jet = wind(glide(1.8, 500, 2200, 2600, 2000, 1400))
    return mix(thump(260, 90, 0.2), fade(0.4 * engine + jet, 0.12, 1.1))


# Fighting and getting hurt


@effect("m_attack.mp3")
def swing():
    return whoosh(0.2, 900, 2800, 1500, 600)


@effect("m_ch_die.mp3")
def monster_popped():
    return mix(thump(520, 140, 0.14), 0.8 * burst(0.09, 700, 4000), (0.07, 0.5 * slide(0.2, 1100, 750, 280)))


@effect("m_cosume_hp.mp3")
def hurt():
    groan = fade(tone(glide(0.28, 520, 190) * vibrato(0.28, 30, 1.5), SQUARE), release=0.15)
    return mix(0.7 * thump(260, 110, 0.12), groan)


@effect("broken.mp3")
def shield_broken():
    shards = run(glass, "F#7 C7 Eb7 A6 C#7 G6 Eb6", 0.032, 0.16)
    return reverb(mix(thump(900, 400, 0.06), 0.9 * burst(0.22, 2500, 8000), (0.02, 0.6 * shards)), 0.25)


@effect("m_screen_clear.mp3")
def blast():
    wave = fade(wind(glide(0.8, 3000, 900, 400, 250)) * curve(0.8, 1, 0.5, 0), 0.01)
    return reverb(mix(thump(300, 60, 0.5), burst(0.6, 120, 1800), wave, (0.2, 0.15 * sparkle())), 0.25)


@effect("m_alert.mp3")
def missile_warning():
    return run(chip, "B5 F5 . B5 F5 . B5 F5", 0.08, 0.08)


# The start and the end of a run


@effect("e_readygo.ogg")
def ready_go():
    return reverb(mix(0.8 * run(chip, "A4 A4", 0.4, 0.16), (0.8, chord(chip, "E5 A5", 0.45))), 0.2)


@effect("m_get_star.mp3")
def star_awarded():
    return reverb(mix(0.7 * thump(420, 200, 0.1), chord(bell, "G5 D6 B6", 0.45)), 0.3)


@effect("e_successful.mp3")
def results():
    call = run(brass, "C5 F5 A5 . G5 Bb5 . E5", 0.105, 0.11)
    return reverb(mix(call, (0.84, chord(brass, "F4 C5 A5 F5", 0.7)), (0.84, 0.3 * cymbal())), 0.3)


@effect("win.mp3")
def victory():
    call = run(brass, "D5 G5 B5 A5 . F#5 A5 C6 .", 0.1, 0.11)
    roll = [(0.6 + 0.05 * i, 0.08 * i * snare()) for i in range(1, 6)]
    return reverb(mix(call, *roll, (0.9, chord(brass, "G4 D5 B5 D6", 0.85)), (0.95, 0.3 * sparkle())), 0.3)


@effect("lose.mp3")
def defeat():
    sigh = fade(tone(glide(0.7, pitch("D4"), pitch("D4"), pitch("B3")) * vibrato(0.7, 6, 0.4), SAW), 0.03, 0.4)
    return reverb(mix(run(brass, "A4 F4 E4", 0.24, 0.22), (0.72, 0.6 * sigh)), 0.2)


def build(out):
    for name, make in EFFECTS.items():
        add_effect(out, name, make())
