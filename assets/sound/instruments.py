"""Pitched instruments take a frequency and a length; drums take nothing."""

import numpy as np

from .synth import SAW, SQUARE, TRIANGLE, curve, decay, fade, mix, noise, times, tone, vibrato


def struck(frequency, seconds, partials):
    """`partials` maps each multiple to its level and the share of the length that it takes to fade."""
    levels = {multiple: level * decay(seconds, share * seconds) for multiple, (level, share) in partials.items()}
    return fade(tone(curve(seconds, frequency), levels), release=seconds / 4)


def held(frequency, seconds, partials, attack, waver):
    """A blown or bowed note, whose vibrato sets in late."""
    frequencies = frequency * vibrato(seconds, 5.5, waver * np.minimum(1, times(seconds) / 0.35) ** 2)
    return fade(tone(frequencies, partials) * (0.7 + 0.3 * decay(seconds, 0.1)), attack, min(0.06, seconds / 3))


def bell(frequency, seconds):
    return struck(frequency, seconds, {1: (1, 0.3), 2: (0.25, 0.2), 3.01: (0.12, 0.12), 4.2: (0.06, 0.06)})


def glass(frequency, seconds):
    return struck(frequency, seconds, {1: (0.7, 0.3), 1.006: (0.3, 0.4), 2.76: (0.25, 0.15), 5.4: (0.08, 0.06)})


def marimba(frequency, seconds):
    return struck(frequency, seconds + 0.15, {1: (1, 0.33), 4: (0.3, 0.07), 9.2: (0.06, 0.02)})


def pluck(frequency, seconds):
    return struck(frequency, seconds + 0.08, {n: (0.8 / n**1.2, 0.45 / n**0.7) for n in range(1, 8)})


def round_bass(frequency, seconds):
    return struck(frequency, seconds, {1: (1, 1.2), 2: (0.55, 0.6), 3: (0.25, 0.35), 4: (0.1, 0.2)})


def punchy_bass(frequency, seconds):
    return struck(frequency, seconds, {n: (1 / n, 1.5 / n) for n in range(1, 11)})


def flute(frequency, seconds):
    return held(frequency, seconds, {1: 0.8, 2: 0.2, 3: 0.1, 4: 0.03}, attack=0.03, waver=0.18)


def chip(frequency, seconds):
    return held(frequency, seconds, {**SQUARE, 2: 0.2}, attack=0.005, waver=0.22)


def brass(frequency, seconds):
    opening = 1 - 0.8 * decay(seconds, 0.04)
    return held(frequency, seconds, {n: 0.8 * level * opening ** (n / 2) for n, level in SAW.items()}, 0.012, 0.15)


def pad(frequency, seconds):
    return sum(held(frequency * detune, seconds, TRIANGLE, 0.12, 0.05) for detune in (0.997, 1.003)) / 2


def thump(start, end, seconds):
    """A drum skin whose pitch drops. The overtones let small loudspeakers play it."""
    frequencies = end + (start - end) * decay(seconds, seconds / 7)
    return fade(tone(frequencies, {1: 1, 2: 0.25, 3: 0.1}) * decay(seconds, seconds / 3.5), 0.002, seconds / 4)


def burst(seconds, low, high):
    return fade(noise(seconds, low, high) * decay(seconds, seconds / 4.5), 0.002, seconds / 4)


def kick():
    return thump(170, 52, 0.2)


def snare():
    return mix(burst(0.17, 1200, 7500), 0.6 * thump(280, 185, 0.1))


def hat():
    return burst(0.05, 7000, 12000)


def shaker():
    return fade(burst(0.09, 5000, 10000), attack=0.015)


def block():
    return mix(thump(1150, 900, 0.06), 0.3 * burst(0.02, 1500, 5000))


def cymbal():
    return burst(1.1, 4500, 10000)
