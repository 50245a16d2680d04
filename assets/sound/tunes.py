"""The two tunes. score.py explains the notation."""

from . import instruments as play
from .mastering import add_music
from .score import Accompaniment, Drum, Melody, Section, Tune


def stroll():
    """For the menus: a lazy shuffle in F."""
    band = [
        Accompaniment(play.round_bass, "1 - . 1 5 - . 5 | 1 - . 5 8 - 5 .", 0.55, lowest="E2"),
        Accompaniment(play.pluck, ". . 358 . . 358 358 .", 0.14, pan=-0.4),
        Drum(play.kick, "X . . . X . . . | X . . x X . . .", 0.5),
        Drum(play.block, ". X . X | . X . X | . X . X | . . X . . x X x", 0.2, pan=0.2),
        Drum(play.shaker, "X x X x X x X x", 0.17, pan=0.5),
    ]
    verse = """
        A4 .  C5  F5  -  E5 F5 G5 | E5 - C5 - . A4 C5 E5
        D5 .  F5  Bb5 -  A5 G5 F5 | G5 - -  - . C5 D5 E5
        F5 .  A5  C6  -  A5 F5 G5 | A5 - F5 - . D5 F5 A5
        G5 .  Bb5 G5  E5 .  D5 E5 | F5 - -  - . .  .  .
    """
    bridge = """
        D5  -  -  F5 D5 - Bb4 - | E5 -  -   G5 E5 -   C5 -
        C5  E5 A5 -  G5 - E5  - | F5 -  -   E5 D5 -   .  .
        Bb4 D5 G5 -  F5 - D5  - | D5 F5 Bb5 -  A5 -   F5 -
        G5  -  -  A5 G5 - E5  - | C5 -  -   -  .  Bb4 A4 G4
    """
    twinkle = Accompaniment(play.bell, ". | . . . . . 3 5 8", 0.13, pan=0.5, lowest="F5")
    warmth = Accompaniment(play.pad, "135", 0.08, pan=0.3)
    return Tune(
        beats_per_minute=105,
        swing=0.62,
        sections=[
            Section("F | Am | Bb | C | F | Dm | Gm C | F", [Melody(play.marimba, verse, 0.7), warmth, *band]),
            Section("Bb | C | Am | Dm | Gm | Bb | C | C", [Melody(play.flute, bridge, 0.55), twinkle, *band]),
        ],
    )


def dash():
    """For the run: four on the floor in D."""
    backbeat = ". X . X | . X . X | . X . X | "
    band = [
        Accompaniment(play.punchy_bass, "1 1 8 1 1 8 1 5", 0.5, lowest="E2"),
        Drum(play.kick, "X X X X", 0.7),
        Drum(play.snare, backbeat + ". . X . . . X x |" + backbeat + ". . . . X . . x X . x x X x X X", 0.5),
        Drum(play.hat, "x X x X x X x X", 0.24, pan=0.4),
        Drum(play.cymbal, "X | . | . | . | . | . | . | .", 0.2, pan=-0.3),
    ]
    verse = """
        D5 .  D5 F#5 .  A5 .  F#5 | G5 - E5 C5  -  E5 G5 .
        B5 .  B5 A5  .  G5 .  D5  | E5 - -  F#5 E5 .  A4 C#5
        D5 .  D5 F#5 .  A5 .  D6  | C6 - G5 E5  -  G5 C6 .
        B5 A5 G5 B5  A5 G5 E5 C#5 | D5 - -  .   .  .  .  .
    """
    climb = """
        B4 D5 F#5 .  F#5 E5 D5 . | B4 D5  G5 .  G5 F#5 D5  .
        A4 D5 F#5 .  A5  -  F#5 . | E5 -  -  -  .  C#5 D5  E5
        G5 .  E5  G5 -   B5 G5 . | A5 .   F#5 A5 -  C#6 A5  .
        B5 .  G5  B5 -   D6 B5 . | C#6 -  A5 -  E5 F#5 G5  A5
    """
    chorus = """
        B5 -  -  G5  -  -  D6 -  | C#6 - -  A5  -  -  E5  -
        A5 -  -  F#5 -  A5 C#6 - | D6  - C#6 B5 -  -  F#5 -
        G5 -  -  B5  -  -  G5 E5 | D5  - G5 -   A5 -  B5  -
        Bb5 - -  F5  -  D5 F5 -  | G5  - -  E5  -  C5 A4  .
    """
    stabs = Accompaniment(play.pluck, ". 358 . 358 . 358 . 358", 0.15, pan=-0.4)
    ripple = Accompaniment(play.pluck, "1 5 8 5 3 5 8 5 1 5 8 5 3 5 8 5", 0.15, pan=0.45, lowest="D4")
    warmth = Accompaniment(play.pad, "135", 0.11, pan=-0.3)
    return Tune(
        beats_per_minute=150,
        sections=[
            Section("D | C | G | A | D | C | G A | D", [Melody(play.chip, verse, 0.42), stabs, *band]),
            Section("Bm | G | D | A | Em | F#m | G | A", [Melody(play.marimba, climb, 0.65), stabs, warmth, *band]),
            Section("G | A | F#m | Bm | Em | G | Bb | C", [Melody(play.brass, chorus, 0.5), ripple, warmth, *band]),
        ],
    )


def build(out):
    add_music(out, "interfaceBgSound.mp3", stroll().render())
    add_music(out, "gamePlayBgSound.mp3", dash().render())
