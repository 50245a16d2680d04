"""The raw material of every sound. A signal is a numpy array of samples; times are seconds and pitches hertz."""

import re

import numpy as np

RATE = 44100

SINE = {1: 1.0}
TRIANGLE = {n: (-1) ** (n // 2) / n**2 for n in (1, 3, 5, 7)}
SQUARE = {n: 1 / n**1.3 for n in (1, 3, 5, 7, 9)}
SAW = {n: 1 / n**1.3 for n in range(1, 11)}


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def transpose(frequency, semitones):
    return frequency * 2 ** (semitones / 12)


def pitch(note):
    """The frequency of a note such as "A4", "F#5" or "Bb3"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise ValueError(f"{note!r} is not a note")
    letter, accidental, octave = match.groups()
    semitone = "C.D.EF.G.A.B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]
    return transpose(440, semitone - 9 + 12 * (int(octave) - 4))


def curve(seconds, *points):
    """A line through evenly spaced points."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(points)), points)


def glide(seconds, *frequencies):
    """A pitch that slides through evenly spaced frequencies."""
    return np.exp(curve(seconds, *np.log(frequencies)))


def vibrato(seconds, rate, semitones):
    """A factor for a pitch."""
    return transpose(1, semitones * np.sin(2 * np.pi * rate * times(seconds)))


def tone(frequencies, partials=SINE):
    """Follows one frequency a sample. `partials` maps multiples of it to their levels, steady or changing."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    highest = 15000 / frequencies.max()  # Higher partials would alias.
    return sum(level * np.sin(multiple * phase) for multiple, level in partials.items() if multiple < highest)


def decay(seconds, time_constant):
    return np.exp(-times(seconds) / time_constant)


def fade(signal, attack=0.003, release=0.02):
    """Rounds both ends, which would otherwise click."""
    elapsed = np.arange(len(signal)) / RATE
    ramp = np.minimum(1, elapsed / attack) * np.minimum(1, elapsed[::-1] / release)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def band(signal, low, high):
    """Keeps what lies between two frequencies, with gentle slopes."""
    frequencies = np.fft.rfftfreq(len(signal), 1 / RATE) + 1
    response = (1 + (low / frequencies) ** 4) ** -0.5 * (1 + (frequencies / high) ** 6) ** -0.5
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def noise(seconds, low, high, seed=0):
    """Hiss within a band, about as loud as a tone, and the same in every build."""
    hiss = band(np.random.default_rng(seed).standard_normal(samples(seconds)), low, high)
    return 0.5 * hiss / hiss.std()


def wind(centres):
    """Hiss whose band follows one frequency a sample."""
    seconds = len(centres) / RATE
    return sum(noise(seconds, 20, 260, seed) * tone(centres * spread) for seed, spread in enumerate((0.7, 1, 1.4))) / 2


def mix(*layers):
    """Adds up layers, each a signal or a pair of start time and signal."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        total[start : start + len(signal)] += signal
    return total


def reverb(signal, amount, seconds=0.35, seed=0):
    """Puts the signal in a small room, and grows it by the tail."""
    echoes = fade(noise(seconds, 350, 5000, seed) * decay(seconds, seconds / 5), attack=0.02)
    echoes /= np.linalg.norm(echoes)
    length = len(signal) + len(echoes)
    size = 1 << length.bit_length()
    wet = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echoes, size))[:length]
    return mix(signal, amount * wet)


def loop(signal, seconds):
    """Cuts to length, and lets whatever rings past the end sound on at the start."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)
