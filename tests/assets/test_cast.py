"""Reads the cast's tables as the game does, by position, and follows every name in them."""

import functools
import os
import plistlib
import re
import unittest
from pathlib import Path
from xml.etree import ElementTree

ASSETS = Path(os.environ["TUMBLEDASH_ASSETS"])


@functools.cache
def frames():
    """Each frame's kept rectangle (left, top, right, bottom) and its whole size."""
    found = {}
    for path in ASSETS.rglob("*.plist"):
        for name, frame in plistlib.loads(path.read_bytes()).get("frames", {}).items():
            numbers = re.findall(r"\d+", frame["frame"] + frame["trim"] + frame["sourceSize"])
            _, _, width, height, left, top, *size = map(int, numbers)
            found[name] = (left, top, left + width, top + height), size
    return found


def table(name):
    return ElementTree.parse(ASSETS / "otherPng" / name).getroot()


def values(element):
    return list(element.attrib.values())


class CastTest(unittest.TestCase):
    def assert_whole(self, names):
        """The frames exist, and none of them runs into its edge."""
        for name in names:
            with self.subTest(name):
                (left, top, right, bottom), (width, height) = frames()[name]
                self.assertTrue(left > 0 and top > 0 and right < width and bottom < height)

    def test_every_role_has_eight_whole_acts_and_runs_on_the_ground(self):
        self.assertEqual([len(role) for role in table("roleconfig.xml")], [8] * 6)
        for role in table("roleconfig.xml"):
            acts = [values(act)[1].split(",") for act in role]
            self.assert_whole(sum(acts, []))
            sink = max(bounds[3] - 0.85 * size[1] for bounds, size in map(frames().get, acts[0]))
            self.assertAlmostEqual(sink, 0, delta=6)
            for picture in values(role)[1:3]:
                self.assertTrue((ASSETS / picture).is_file(), picture)

    def test_every_spoken_line_has_words_and_a_voice(self):
        words = plistlib.loads((ASSETS / "otherPng/soundSay.xml").read_bytes())
        for role in table("roleconfig.xml"):
            for entry in ",".join(values(role)[3:7]).split(","):
                key, voice = entry.split(":")
                self.assertIn(key, words)
                self.assertTrue(any((folder / voice).is_file() for folder in (ASSETS, ASSETS / "sounds")), voice)

    def test_every_spoken_line_shows_whole_before_its_bubble_closes(self):
        # The bubble opens its first line over five steps and its second from the fifteenth byte on, 24 pixels a step
        # and one step for every three bytes of the line; on the step after its last it closes.
        advance = {}
        for line in (ASSETS / "gkTMX/sayword.fnt").read_text().splitlines():
            if found := re.match(r"char id=(\d+) .*xadvance=(-?\d+)", line):
                advance[chr(int(found[1]))] = int(found[2])
        for words in plistlib.loads((ASSETS / "otherPng/soundSay.xml").read_bytes()).values():
            steps = len(words.encode()) // 3
            last, opened = (words[15:], steps - 4) if steps >= 5 else (words, steps + 1)
            with self.subTest(words):
                self.assertLessEqual(sum(advance[character] for character in last), 24 * opened)

    def test_every_role_sits_in_every_vehicle(self):
        self.assertEqual([[len(group) for group in role] for role in table("rideconfig.xml")], [[1, 2, 3]] * 6)
        for role in table("rideconfig.xml"):
            for entry in role.iterfind("*/*"):
                self.assert_whole(name for names in values(entry)[1:] if names for name in names.split(","))

    def test_every_pet_has_its_index_as_id_and_all_its_pictures(self):
        kinds = table("PetAllConfig.xml")
        self.assertEqual([len(kind) for kind in kinds], [3, 8, 6, 4, 3])
        for kind in kinds:
            for index, pet in enumerate(kind):
                number, _, name, folder, prefix, _, colour, grey, run, *rates, description = values(pet)
                self.assertEqual((int(number), len(rates)), (index, 7))
                self.assertLessEqual({folder + picture for picture in (name, colour, grey)}, frames().keys())
                self.assert_whole(prefix + frame for frame in run.split(","))
                self.assertLessEqual(len(description.split(",")), 6)
