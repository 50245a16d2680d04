"""What a module's `build(out)` writes to."""
import hashlib
import json
import plistlib
from pathlib import Path, PurePosixPath

from pipeline import AssetError
from pipeline.formats import check_layout, check_particles
from pipeline.layout import fields_of, root
from pipeline.raster import encode, render


class Canvas:
    """Something that takes pictures: the output folder or a sheet."""

    def picture(self, name, size, drawing, origin=None, **options):
        """Draws an SVG fragment; see `raster.render` for the size and the origin."""
        self.image(name, render(size, drawing, origin), **options)


class Sheet(Canvas):
    """One module's share of a sheet."""

    def __init__(self, output, name):
        self._output, self._name = output, name

    def image(self, name, image, trim=True):
        """Adds a Pillow image as a frame. Frames that get sliced or tiled should keep their margins."""
        image = image.convert("RGBA")
        bounds = (image.getchannel("A").getbbox() or (0, 0, 1, 1)) if trim else (0, 0, *image.size)
        blob = self._output.store(encode(image.crop(bounds), ".png"))
        self._output.record("frames", name, {"sheet": self._name, "blob": blob, "size": image.size, "trim": bounds[:2]})


class Output(Canvas):
    def __init__(self, folder):
        self._folder = folder
        self._manifest = {"files": {}, "frames": {}, "layouts": {}, "keys": {}, "needs": {}}

    def file(self, name, content):
        """Any file, from text or bytes."""
        self.record("files", _checked(name), self.store(content.encode() if isinstance(content, str) else content))

    def copy(self, name, path):
        self.file(name, Path(path).read_bytes())

    def image(self, name, image):
        """A PNG or JPEG file from a Pillow image."""
        self.file(name, encode(image, name))

    def sheet(self, name):
        """The sheet `name`.png and `name`.plist, to which any module may add frames."""
        return Sheet(self, _checked(name).removesuffix(".png").removesuffix(".plist"))

    def layout(self, name, *children, size=None, duration=None):
        """A layout file. Its duration is by default that of its longest track."""
        layout = root(children, size, duration)
        check_layout(name, layout)
        self.record("layouts", _checked(name), layout)

    def particles(self, name, **fields):
        settings = fields_of(fields)
        check_particles(name, settings)
        self.record("needs", name, settings["image"])
        self.file(name, plistlib.dumps(settings))

    def dictionary(self, name, entries):
        """Adds keys to a plist dictionary, to which any module may add others."""
        for key, value in entries.items():
            self.record("keys", f"{_checked(name)}:{key}", value)

    def store(self, data):
        blob = hashlib.sha1(data).hexdigest()
        (self._folder / blob).write_bytes(data)
        return blob

    def record(self, kind, name, entry):
        if name in self._manifest[kind]:
            raise AssetError(f'"{name}" is made twice')
        self._manifest[kind][name] = entry

    def close(self):
        (self._folder / "manifest.json").write_text(json.dumps(self._manifest))


def _checked(name):
    path = PurePosixPath(name)
    if path.is_absolute() or ".." in path.parts or str(path) != name:
        raise AssetError(f'"{name}" is not a plain path inside the asset folder')
    return name
