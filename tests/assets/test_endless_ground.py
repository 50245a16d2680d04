"""An endless or online run draws any of the three landscapes behind whatever map it streams, so its maps must be
laid in a ground that suits all three: the meadow, never the snow, the sugar, the autumn wood or the works' steel."""

import os
import re
import unittest
from pathlib import Path

ASSETS = Path(os.environ["TUMBLEDASH_ASSETS"])
ENDLESS_LISTS = ("infiniteTMX", "infiniteTMX_TT", "infiniteTMX_QG", "infiniteTMX_PK", "infiniteTMX_VIP")
# The tiles of the ground and its crates and towers, then the coins and props that every map shares.
EVERY_LANDSCAPE = {"town.tsx", "coins.tsx", "props.tsx"}


def listed_maps(name):
    return [entry.lstrip() for entry in (ASSETS / "gkTMX" / f"{name}.txt").read_text().split(",")]


def tile_sets(map_file):
    return set(re.findall(r'<tileset [^>]*source="([^"]+)"', (ASSETS / map_file).read_text()))


class EndlessGroundTest(unittest.TestCase):
    def test_every_streamed_map_uses_only_tiles_meant_for_every_landscape(self):
        for name in ENDLESS_LISTS:
            maps = listed_maps(name)
            self.assertGreater(len(maps), 2, name)
            for map_file in maps:
                with self.subTest(list=name, map=map_file):
                    self.assertLessEqual(tile_sets(map_file), EVERY_LANDSCAPE)

    def test_each_online_mode_keeps_a_course_of_its_own(self):
        courses = {name: tuple(listed_maps(name)) for name in ENDLESS_LISTS}
        self.assertEqual(len(set(courses.values())), len(ENDLESS_LISTS))
