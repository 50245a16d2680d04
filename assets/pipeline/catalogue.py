"""Puts together what all the modules made, and checks that it fits."""
import json
import plistlib
from collections import defaultdict

from pipeline.formats import files_in, pictures_in


class Catalogue:
    def __init__(self, results):
        """`results` maps each module's label to the folder that it filled."""
        self.errors = []
        self.files = {}  # The path of each file's content.
        self.sheets = defaultdict(dict)
        self._dictionaries = defaultdict(dict)
        self._layouts, self._sheet_of, self._owners, self._needs = {}, {}, {}, []
        for label, folder in results.items():
            self._add(label, folder, json.loads((folder / "manifest.json").read_text()))

    def documents(self):
        """The bytes of the files that several modules have a say in."""
        for label, name, picture in self._needs:
            self._require(label, name, [picture], [])
        layouts = {name: self._finish(name, *entry) for name, entry in self._layouts.items()}
        return layouts | {name: plistlib.dumps(entries) for name, entries in self._dictionaries.items()}

    def _add(self, label, folder, manifest):
        for name, blob in manifest["files"].items():
            self._claim("file", name, label)
            self.files[name] = folder / blob
        for name, layout in manifest["layouts"].items():
            self._claim("file", name, label)
            self._layouts[name] = (label, layout)
        for name, frame in manifest["frames"].items():
            self._claim("frame", name, label)
            if frame["sheet"] not in self.sheets:
                self._claim("file", frame["sheet"] + ".png", label)
                self._claim("file", frame["sheet"] + ".plist", label)
            self.sheets[frame["sheet"]][name] = frame | {"path": folder / frame["blob"]}
            self._sheet_of[name] = frame["sheet"] + ".plist"
        for entry, value in manifest["keys"].items():
            self._claim("key", entry, label)
            name, key = entry.split(":", 1)
            if name not in self._dictionaries:
                self._claim("file", name, label)
            self._dictionaries[name][key] = value
        self._needs += [(label, name, picture) for name, picture in manifest["needs"].items()]

    def _claim(self, kind, name, label):
        if (kind, name) in self._owners:
            self.errors.append(f'{label}: the {kind} "{name}" is also made by {self._owners[kind, name]}')
        self._owners[kind, name] = label

    def _require(self, label, name, pictures, files):
        wanted = {*files, *(picture for picture in pictures if picture not in self._sheet_of)}
        self.errors += [f'{label}: {name} names "{each}", which nothing makes'
                        for each in sorted(wanted) if ("file", each) not in self._owners]

    def _finish(self, name, label, layout):
        pictures = set(pictures_in(layout))
        self._require(label, name, pictures, files_in(layout))
        sheets = sorted({self._sheet_of[picture] for picture in pictures if picture in self._sheet_of})
        return json.dumps({"sheets": sheets} | layout, ensure_ascii=False, separators=(",", ":")).encode()
