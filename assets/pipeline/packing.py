"""Packs trimmed frames into a sheet."""
import math
import plistlib

import numpy
from PIL import Image

from pipeline import AssetError
from pipeline.raster import encode

# Each frame repeats its edge this far, so that filtering never picks up a neighbour.
BORDER = 1
LARGEST = 4096


def write_sheet(folder, texture, frames):
    """Writes `picture` and `plist` into the folder. Frames with the same pixels share one place."""
    paths = {frame["blob"]: frame["path"] for frame in frames.values()}
    images = {blob: _with_border(Image.open(path).convert("RGBA")) for blob, path in paths.items()}
    size, places = pack({blob: image.size for blob, image in images.items()})
    if max(size) > LARGEST:
        raise AssetError(f"the frames need {size[0]} x {size[1]} pixels, more than a texture holds")
    sheet = Image.new("RGBA", size)
    for blob, image in images.items():
        sheet.paste(image, places[blob])

    def describe(frame):
        corner = [each + BORDER for each in places[frame["blob"]]]
        extent = [each - 2 * BORDER for each in images[frame["blob"]].size]
        return {"frame": _braces(_braces(*corner), _braces(*extent)), "sourceSize": _braces(*frame["size"]),
                "trim": _braces(*frame["trim"])}

    (folder / "picture").write_bytes(encode(sheet, texture))
    (folder / "plist").write_bytes(
        plistlib.dumps({"frames": {name: describe(frame) for name, frame in frames.items()}, "texture": texture}))


def pack(sizes):
    """The sheet's size and each box's corner, for the tightest of several widths."""
    order = sorted(sizes, key=lambda name: (-sizes[name][1], -sizes[name][0], name))
    widest = max(width for width, _ in sizes.values())
    side = math.sqrt(sum(width * height for width, height in sizes.values()))
    widths = sorted({max(widest, min(LARGEST, round(side * share / 10))) for share in range(7, 19)})
    return min((_drop(order, sizes, width) for width in widths), key=lambda packed: math.prod(packed[0]))


def _drop(order, sizes, width):
    """Lets each box settle on the lowest stretch of the skyline that is wide enough."""
    skyline, places = numpy.zeros(width, int), {}
    for name in order:
        w, h = sizes[name]
        steps = [0, *(numpy.flatnonzero(numpy.diff(skyline)) + 1).tolist()]
        y, x = min((int(skyline[x:x + w].max()), x) for x in steps if x + w <= width)
        skyline[x:x + w] = y + h
        places[name] = (x, y)
    return (int(numpy.flatnonzero(skyline)[-1]) + 1, int(skyline.max())), places


def _with_border(image):
    return Image.fromarray(numpy.pad(numpy.asarray(image), ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), "edge"))


def _braces(first, second):
    return f"{{{first},{second}}}"
