"""Runs the asset build over small source trees of its own."""

import json
import os
import plistlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

SOURCES = Path(__file__).resolve().parents[2] / "assets"
PREAMBLE = "from PIL import Image\nfrom pipeline.layout import *\nDOT = Image.new('RGBA', (2, 2), 'red')\n"


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.top = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.root, self.out = self.top / "assets", self.top / "out"
        shutil.copytree(SOURCES / "pipeline", self.root / "pipeline")
        shutil.copy(SOURCES / "build.py", self.root)

    def write(self, name, text):
        (self.root / name).parent.mkdir(exist_ok=True)
        (self.root / name).write_text(text)

    def module(self, name, *lines):
        self.write(name, PREAMBLE + "def build(out):\n" + "".join(f"    {line}\n" for line in lines))

    def run_build(self, cache=""):
        return subprocess.run([sys.executable, "-B", self.root / "build.py", "--out", self.out, "-j2"], text=True,
                              capture_output=True, env=os.environ | {"TUMBLEDASH_ASSET_CACHE": str(cache)})

    def build(self, cache=""):
        """The modules that were run."""
        result = self.run_build(cache)
        self.assertEqual(result.returncode, 0, result.stderr)
        return set(re.findall(r"\] assets/(\S+)", result.stdout))

    def test_only_what_changed_is_rebuilt_and_what_is_gone_is_removed(self):
        self.write("lib/word.py", "WORD = 'one'")
        self.write("lib/relay.py", "from .word import WORD")
        self.module("a/say.py", "from lib import relay", "out.file(relay.WORD + '.txt', 'x')")
        self.write("b/data.txt", "old")
        self.module("b/carry.py", "out.copy('data.txt', __file__.replace('carry.py', 'data.txt'))")
        self.assertEqual(self.build(), {"a/say.py", "b/carry.py"})
        self.assertEqual(self.build(), set())

        self.write("lib/word.py", "WORD = 'two'")
        self.assertEqual(self.build(), {"a/say.py"})
        self.write("b/data.txt", "new")
        (self.out / "two.txt").unlink()
        self.assertEqual(self.build(), {"b/carry.py"})
        self.assertEqual({path.name: path.read_text() for path in self.out.iterdir()}, {"two.txt": "x", "data.txt": "new"})

    def test_a_shared_cache_spares_a_fresh_build_the_work(self):
        self.module("a/one.py", "out.file('one.txt', 'x')")
        self.build(self.top / "cache")
        self.out = self.top / "other"
        self.assertEqual(self.build(self.top / "cache"), set())
        self.assertTrue((self.out / "one.txt").exists())

    def test_frames_from_several_modules_come_back_out_of_their_sheet_unchanged(self):
        def framed(i):
            image = Image.new("RGBA", (40, 50))
            image.paste((10 * i, 0, 200, 128), (i, 2, 2 * i + 3, 45 - 3 * i))
            return image

        for name, numbers in (("a/low.py", range(6)), ("a/high.py", range(6, 12))):
            self.module(name, *(f"out.sheet('s/all').image('{i}.png', Image.frombytes('RGBA', (40, 50), {framed(i).tobytes()!r}))"
                                for i in numbers))
        self.module("a/screen.py", "out.layout('a.csb', sprite('3.png', keys={'scale': sway(1, 2, 30)}))")
        self.build()

        sheet = Image.open(self.out / "s/all.png")
        frames = plistlib.loads((self.out / "s/all.plist").read_bytes())["frames"]
        for i in range(12):
            frame = frames[f"{i}.png"]
            x, y, w, h, left, top, *size = map(int, re.findall(r"\d+", frame["frame"] + frame["trim"] + frame["sourceSize"]))
            whole = Image.new("RGBA", size)
            whole.paste(sheet.crop((x, y, x + w, y + h)), (left, top))
            self.assertEqual((w, whole.tobytes()), (i + 3, framed(i).tobytes()))
        layout = json.loads((self.out / "a.csb").read_text())
        self.assertEqual((layout["sheets"], layout["duration"]), (["s/all.plist"], 30))

    def test_a_broken_source_fails_every_build_with_its_file_and_reason(self):
        self.module("a/good.py", "out.file('taken.txt', '')", "out.dictionary('d.xml', {'key': 'a'})",
                    "out.sheet('s').image('dot.png', DOT)")
        cases = {
            "1 / 0": "ZeroDivisionError",
            "out.file('taken.txt', '')": 'file "taken.txt" is also made by',
            "out.dictionary('d.xml', {'key': 'b'})": '"d.xml:key" is also made by',
            "out.sheet('t').image('dot.png', DOT)": 'frame "dot.png" is also made by',
            "out.file('../escape.txt', '')": "not a plain path",
            "out.layout('l.csb', sprite('nothing.png'))": '"nothing.png", which nothing makes',
            "out.layout('l.csb', node(colour='#ffffff'))": "unknown field colour",
            "out.layout('l.csb', node(keys={'opacity': [(9, 0), (3, 255)]}))": "must rise",
        }
        for number, line in enumerate(cases):
            self.module(f"b/bad{number}.py", line)
        for attempt in range(2):
            result = self.run_build()
            self.assertEqual(result.returncode, 1)
            for number, reason in enumerate(cases.values()):
                self.assertRegex(result.stderr, f"assets/b/bad{number}.py: .*{re.escape(reason)}", f"attempt {attempt}")
