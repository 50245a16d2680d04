"""The roles speak in chirps: sung syllables, each role in a voice of its own.

A syllable such as `wau0>7>4--` is a consonant (if any), the vowels it moves through, the pitches it slides through
in semitones from the voice's own, and a "-" for each extra beat. "." is a short pause.
"""

import re
from dataclasses import dataclass

import numpy as np

from .mastering import add_effect
from .synth import curve, decay, fade, mix, noise, reverb, times, tone, transpose, vibrato

# The two lowest resonances of the mouth.
VOWELS = {"a": (800, 1250), "e": (520, 1900), "i": (330, 2350), "o": (500, 880), "u": (340, 760)}
# Consonants that are a puff of air within a band, and those that are a vowel in passing.
PUFFS = {"h": (900, 3000), "p": (300, 1400), "k": (1600, 3400), "t": (3500, 7000), "f": (2500, 6000)}
GLIDES = {"w": "u", "y": "i", "b": "u", "l": "e", "r": "o"}


@dataclass(frozen=True)
class Voice:
    pitch: float
    mouth: float  # Scales the resonances: the smaller the speaker, the higher.
    beat: float
    warble: tuple = (6, 0.2)  # Rate and depth in semitones.
    growl: float = 0.0
    breath: float = 0.02

    def sing(self, vowels, semitones, seconds):
        frequencies = transpose(self.pitch, curve(seconds, *semitones)) * vibrato(seconds, *self.warble)
        resonances = [self.mouth * curve(seconds, *path) for path in zip(*(VOWELS[vowel] for vowel in vowels))]

        def level(multiple):
            lift = sum(1 / (1 + ((multiple * frequencies - centre) / (0.2 * centre)) ** 2) for centre in resonances)
            return (0.45 / multiple + lift) / multiple**0.7

        sung = tone(frequencies, {multiple: level(multiple) for multiple in range(1, 15)})
        sung *= 1 + self.growl * np.sin(2 * np.pi * 47 * times(seconds))
        sung += self.breath * noise(seconds, 1500, 5000)
        return fade(sung * decay(seconds, 2 * seconds), 0.012, 0.4 * seconds)

    def syllable(self, text):
        if text == ".":
            return np.zeros_like(times(self.beat / 2))
        match = re.fullmatch(r"([hpktfwyblr]?)([aeiou]+)(-?\d+(?:>-?\d+)*)(-*)", text)
        if not match:
            raise ValueError(f"{text!r} is not a syllable")
        consonant, vowels, pitches, holds = match.groups()
        semitones = [int(semitone) for semitone in pitches.split(">")]
        sung = self.sing(GLIDES.get(consonant, "") + vowels + vowels[-1], semitones, self.beat * (1 + len(holds)))
        if consonant in PUFFS:
            return mix(0.18 * fade(noise(0.035, *PUFFS[consonant]), 0.008), (0.02, sung))
        return sung

    def say(self, phrase):
        return reverb(np.concatenate([self.syllable(text) for text in phrase.split()]), 0.12, 0.15)


BOY = Voice(pitch=311, mouth=1.12, beat=0.11)
STOUT_BOY = Voice(pitch=175, mouth=0.92, beat=0.14, warble=(5, 0.3), growl=0.12)
ALIEN = Voice(pitch=622, mouth=1.5, beat=0.08, warble=(27, 1.3), breath=0)
GIRL = Voice(pitch=466, mouth=1.3, beat=0.105, warble=(6.5, 0.3), breath=0.04)
DOG = Voice(pitch=247, mouth=1.0, beat=0.1, growl=0.55, breath=0.12)
FOX_GIRL = Voice(pitch=587, mouth=1.38, beat=0.095, warble=(9, 0.55), breath=0.07)

# In the order of the roles' indices; two phrases for each occasion.
ROLES = {
    BOY: {
        "hurt": ("au7>9>0-", "u5>3 . ou4>-2-"),
        "hello": ("hei2>7- ya4>5-", "le0 to4 . kou7>9>7-"),
        "win": ("ya4 hu9>14>12--", "o0 rai5>7- . ye7>12--"),
        "die": ("wa10>9>5>-4-----", "o5- . ou3>0>-5---"),
    },
    STOUT_BOY: {
        "hurt": ("u4>-2- fu-3", "oi2>8>1-"),
        "hello": ("ho0 ho4 ho7-", "ya2 u0 . ya5>9-"),
        "win": ("ho5 ho5 ho7 rei9>12--", "ba0 bu7>12>10--"),
        "die": ("woa9>7>2>-5----", "u4 . o0>-4---"),
    },
    ALIEN: {
        "hurt": ("i12>3 pi8>-2", "bi9 ru2>-5-"),
        "hello": ("bi0 bo-5 bi7>12-", "li5 lu0 li5 lu9>7-"),
        "win": ("bi0 bi4 bi7 wi7>16---", "pi12 po7 pi12 po7 yu9>14--"),
        "die": ("wiu14>7>0>-12------", "bi7 bo3 bu-1 bu-5>-11---"),
    },
    GIRL: {
        "hurt": ("ai9>11>4-", "ki10 ya8>2-"),
        "hello": ("hai4>9--", "la0 la4 li7 lo4>5-"),
        "win": ("yei5>12>11-- . hi12 hi12", "ta4 ta7 la12>12>14---"),
        "die": ("ia12>11>7>-2-----", "o7>5- . wo4>2>-3---"),
    },
    DOG: {
        "hurt": ("yai14>19>10", "yi17>12 . yi15>9"),
        "hello": ("wau2>7>-2 . wau3>8>-1", "ru-3>-2- wa4>9>2"),
        "win": ("wa3>7 . au5>12>12>10-----", "ra2>6 ra4>8 . rau7>12>5-"),
        "die": ("au12>14>9>0------", "u14>11- . u12>9- . u9>3--"),
    },
    FOX_GIRL: {
        "hurt": ("kia7>10>2", "yi9>12 u4>-1-"),
        "hello": ("ko2 ko7>9-", "yu0>5- hu9>5--"),
        "win": ("hi7 hi9 hi11 ya12>14--", "wi2>9- la7 lu12>11--"),
        "die": ("kiu11>9>4>-6------", "a7>9 . yau5>0>-4----"),
    },
}

SMALL_TALK = {
    ALIEN: {
        "xxr_bzwwrzl": "bu0 ti4 wo2 wo2 re7 ti5 la9-",
        "xxr_gsj": "ke7 ti2 yi11>14-",
        "xxr_hmwg": "ha-3 bi2- wo-1 ku4>7-",
        "xxr_ky": "ke-2>3- yi10>8--",
        "xxr_wblm": "wo9 bu5 li2 ba5>12--",
        "xxr_wxzlfx": "wo-5 ti-1 ta2 lu7 . fe4 ti11-",
        "xxr_yh": "yo-4>8-- ho3>15-",
    },
    GIRL: {
        "qv_ay": "a-1 yo2>6-",
        "qv_dgwthl": "ta0 ke2 wo4 ti5 ha7 la9-",
        "qv_fmgl": "fe7 ba4 ko0 lai2>7-",
        "qv_hhggwb": "he9 he9 . ke5 ke5 wo2 ba7-",
        "qv_hhjplm": "ha12 ha10 . yi7 pa9 le5 ba12-",
        "qv_hta": "hao-3>0- ti5 a9>10--",
        "qv_lhdddz": "li2 ha7 ta4 ta4 ta4 tu11>12-",
        "qv_lmhxbxhl": "lu-3 bi0 ha2 ti5 . bu2 ti5 ho7 la10-",
        "qv_swqs": "ti11 wo6 ki8 ta3>6--",
        "qv_wbxxzszd": "wo5 bu3 ti8 ti8 . ta10 te8 tu5 ta8-",
        "qv_ymygc": "you1>3- be6 you3 ko-2 tu6>10-",
        "qv_ysrl": "yi10- ta3 re6 la13--",
        "qv_zbkn": "te-2 bu-2 . ke3 la1>8--",
    },
}


def build(out):
    for index, (voice, occasions) in enumerate(ROLES.items()):
        for occasion, variants in occasions.items():
            for number, phrase in enumerate(variants, start=1):
                add_effect(out, f"voice_{index}_{occasion}_{number}.ogg", voice.say(phrase))
    for voice, lines in SMALL_TALK.items():
        for name, phrase in lines.items():
            add_effect(out, f"{name}.m4a", voice.say(phrase))
