"""Listens to the built sounds by measuring them."""

import functools
import itertools
import os
import subprocess
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np

RATE = 44100
# Each tune's length as written: its beats over its tempo.
TUNE_SECONDS = {"interfaceBgSound.mp3": 64 * 60 / 105, "gamePlayBgSound.mp3": 96 * 60 / 150}
FORMATS = {".mp3": ("mp3", "mp3float"), ".ogg": ("ogg", "vorbis"), ".m4a": ("mov", "aac")}


def decode(path):
    """Rows of channels. Container and codec are forced, so a file that belies its extension fails."""
    container, codec = FORMATS[path.suffix]
    channels = 2 if path.name in TUNE_SECONDS else 1
    source = ["-f", container, "-c:a", codec, "-i", path]
    output = ["-f", "f32le", "-ar", str(RATE), "-ac", str(channels), "-"]
    data = subprocess.run(["ffmpeg", "-v", "error", *source, *output], capture_output=True, check=True).stdout
    return np.frombuffer(data, "<f4").astype(float).reshape(-1, channels).T


@functools.cache
def sounds():
    paths = sorted(Path(os.environ["TUMBLEDASH_ASSETS"], "sounds").iterdir())
    with ThreadPoolExecutor(4) as pool:
        return dict(zip((path.name for path in paths), pool.map(decode, paths)))


def effects():
    return {name: channels[0] for name, channels in sounds().items() if name not in TUNE_SECONDS}


def levels(signal, seconds):
    """In decibels, for a window that slides over the signal."""
    window = round(seconds * RATE)
    energy = np.cumsum(signal**2)
    return 10 * np.log10((energy[window:] - energy[:-window]) / window + 1e-12)


def fingerprint(signal):
    """The spectrogram of the first second, of unit length."""
    frames = np.pad(signal, (0, RATE))[: 43 * 1024].reshape(-1, 1024)
    magnitudes = np.abs(np.fft.rfft(frames * np.hanning(1024))).ravel()
    return magnitudes / np.linalg.norm(magnitudes)


def strongest_frequency(signal):
    return np.abs(np.fft.rfft(signal, RATE)).argmax()


class SoundTest(unittest.TestCase):
    def test_nothing_is_clipped(self):
        self.assertEqual([name for name, channels in sounds().items() if np.abs(channels).max() > 0.9], [])

    def test_effects_are_prompt_short_evenly_loud_and_end_without_a_click(self):
        for name, signal in effects().items():
            with self.subTest(name):
                self.assertAlmostEqual(levels(np.pad(signal, RATE), 0.1).max(), -17, delta=2)
                self.assertLess(np.argmax(np.abs(signal) > 0.01) / RATE, 0.05)
                self.assertLess(len(signal) / RATE, 2.5)
                self.assertLess(np.abs(signal[-100:]).max(), 0.005)

    def test_no_two_sound_the_same(self):
        prints = {name: fingerprint(channels[0]) for name, channels in sounds().items()}
        self.assertEqual([(a, b) for a, b in itertools.combinations(prints, 2) if prints[a] @ prints[b] > 0.9], [])

    def test_dearer_coins_ring_higher(self):
        for numbers in ((1, 2, 3), (4, 5, 6)):
            pitches = [strongest_frequency(effects()[f"m_get_star_0{number}.mp3"]) for number in numbers]
            for lower, higher in itertools.pairwise(pitches):
                self.assertGreater(higher, 1.1 * lower, numbers)

    def test_every_role_has_two_phrases_for_every_occasion(self):
        wanted = itertools.product(range(6), ("hurt", "hello", "win", "die"), (1, 2))
        self.assertEqual({"voice_%d_%s_%d.ogg" % phrase for phrase in wanted} - sounds().keys(), set())

    def test_tunes_play_steadily_and_loop_without_a_seam(self):
        for name, seconds in TUNE_SECONDS.items():
            for signal in sounds()[name]:
                with self.subTest(name):
                    self.assertEqual(len(signal), round(seconds * RATE), "the encoder's padding was not dropped")
                    np.testing.assert_allclose(levels(signal, 3), -20, atol=3)

                    seam = np.concatenate([signal[-1000:], signal[:1000]])
                    self.assertGreater(levels(seam, 0.005).min(), -50, "a gap")
                    self.assertLess(abs(signal[0] - signal[-1]), 0.02, "a click")
