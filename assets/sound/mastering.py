"""Brings signals to an even loudness and encodes them."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .synth import RATE, band, fade, samples

# Decibels below full scale, which leave room for several effects over the music.
EFFECT_LEVEL = -18
MUSIC_LEVEL = -21
# Lossy codecs overshoot a little.
CEILING = 0.75

CODECS = {
    # The header tells decoders how much padding to drop, without which a loop would stumble.
    ".mp3": ["-c:a", "libmp3lame", "-q:a", "2", "-write_xing", "1"],
    ".ogg": ["-c:a", "libvorbis", "-q:a", "5"],
    ".m4a": ["-c:a", "aac", "-b:a", "96k"],
}


def audible_power(signal):
    """The ear makes little of deep bass."""
    return band(signal, 120, 16000) ** 2


def levelled(signal, power, decibels):
    return CEILING * np.tanh(signal * 10 ** (decibels / 20) / power**0.5 / CEILING)


def master_effect(signal):
    """Levels by the loudest tenth of a second, so that a click and a fanfare seem equally loud."""
    window = samples(0.1)
    energy = np.cumsum(audible_power(np.pad(signal, window)))
    signal = levelled(signal, (energy[window:] - energy[:-window]).max() / window, EFFECT_LEVEL)
    end = np.flatnonzero(np.abs(signal) > 0.001)[-1]
    return np.pad(fade(signal[:end], 0.001, 0.01), (0, samples(0.03)))


def master_music(channels):
    return levelled(channels, audible_power(channels.mean(axis=0)).mean(), MUSIC_LEVEL)


def encode(signal, suffix):
    """The bytes of a file of that kind, from one channel or from rows of channels."""
    channels = np.atleast_2d(signal)
    source = ["-f", "f32le", "-ar", str(RATE), "-ac", str(len(channels)), "-i", "-"]
    repeatable = ["-fflags", "+bitexact", "-flags:a", "+bitexact"]
    # Not a pipe: the encoders go back to finish their headers.
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "sound" + suffix)
        command = ["ffmpeg", "-v", "error", *source, *CODECS[suffix], *repeatable, path]
        subprocess.run(command, input=channels.T.astype("<f4").tobytes(), check=True)
        return path.read_bytes()


def add_effect(out, name, signal):
    out.file(f"sounds/{name}", encode(master_effect(signal), Path(name).suffix))


def add_music(out, name, channels):
    out.file(f"sounds/{name}", encode(master_music(channels), Path(name).suffix))
