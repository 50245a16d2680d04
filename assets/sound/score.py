"""Plays written music.

A line is bars between "|", and a bar is steps of equal length between blanks. A step is "." for a rest, "-" to hold
the step before it, or something to play:

- in a melody, a note: `F#5`
- in an accompaniment, degrees of the current chord, sounding together: `1`, `5`, `8`, `358`
- for a drum, `X` for a strong beat and `x` for a soft one

A line that is shorter than its section repeats.
"""

import functools
import itertools
import re
from dataclasses import dataclass
from typing import Callable

import numpy as np

from .synth import loop, mix, pitch, reverb, transpose

BEATS_PER_BAR = 4


def bars(line):
    return [bar.split() for bar in re.split(r"[|\n]", line) if bar.strip()]


def steps(line, bar_count):
    """What the line plays, as [symbol, start, end], counted in bars."""
    played = []
    for number, bar in zip(range(bar_count), itertools.cycle(bars(line))):
        if len(bar) not in (1, 2, 4, 8, 16):
            raise ValueError(f"the bar {' '.join(bar)!r} has {len(bar)} steps")
        for index, symbol in enumerate(bar):
            start, end = number + index / len(bar), number + (index + 1) / len(bar)
            if symbol == "-":
                played[-1][2] = end
            else:
                played.append([symbol, start, end])
    return [step for step in played if step[0] != "."]


def chord_tone(chord, degree, lowest):
    """A degree of a chord such as "Bb" or "F#m", whose root lies in the octave from the note `lowest` up."""
    semitones = round(12 * np.log2(pitch(chord.removesuffix("m") + "4") / pitch(lowest))) % 12
    interval = {"1": 0, "3": 3 if chord.endswith("m") else 4, "5": 7, "8": 12}[degree]
    return transpose(pitch(lowest), semitones + interval)


@dataclass
class Player:
    instrument: Callable
    line: str
    level: float
    pan: float = 0.0


class Melody(Player):
    def play(self, symbol, seconds, chord):
        return self.instrument(pitch(symbol), seconds)


@dataclass
class Accompaniment(Player):
    lowest: str = "F3"

    def play(self, symbol, seconds, chord):
        return sum(self.instrument(chord_tone(chord, degree, self.lowest), seconds) for degree in symbol)


class Drum(Player):
    def play(self, symbol, seconds, chord):
        return {"X": 1.0, "x": 0.5}[symbol] * self.instrument()


@dataclass
class Section:
    chords: str
    players: list

    @property
    def bar_count(self):
        return len(bars(self.chords))

    def chord_at(self, position):
        return next(chord for chord, _, end in steps(self.chords, self.bar_count) if position < end)


@dataclass
class Tune:
    beats_per_minute: float
    sections: list
    swing: float = 0.5  # Where within a beat its second half starts.

    def seconds(self, position):
        beat, within = divmod(position * BEATS_PER_BAR, 1)
        return (beat + np.interp(within, (0, 0.5, 1), (0, self.swing, 1))) * 60 / self.beats_per_minute

    def perform(self, player, section):
        play = functools.cache(player.play)
        notes = []
        for symbol, start, end in steps(player.line, section.bar_count):
            length = round(self.seconds(end) - self.seconds(start), 4)
            notes.append((self.seconds(start), play(symbol, length, section.chord_at(start))))
        return player.level * mix(*notes)

    def render(self):
        """One turn of the loop, as left and right channels."""
        tracks, position = [], 0
        for section in self.sections:
            for player in section.players:
                tracks.append((self.seconds(position), self.perform(player, section), player.pan))
            position += section.bar_count

        def channel(side):
            dry = mix(*((start, (1 + side * pan) * track) for start, track, pan in tracks))
            return loop(reverb(dry, 0.25, 0.9, seed=side + 1), self.seconds(position))

        return np.array([channel(-1), channel(1)])
