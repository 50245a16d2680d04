"""From SVG to pixels, and from pixels to files."""
import io
import math

import cairo
import gi
from PIL import Image

from pipeline import AssetError

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg  # noqa: E402

FIT = None
TOP_LEFT = (0, 0)
_FIT_LIMIT = 1024


def render(size, drawing, origin=None):
    """An RGBA image of an SVG fragment, whose (0, 0) falls on the pixel `origin` (by default the middle).

    The size FIT is the smallest that holds the drawing and keeps its (0, 0) in the middle.
    """
    if size is FIT:
        return _render_fitted(drawing)
    width, height = size
    x, y = origin or (width / 2, height / 2)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="{-x} {-y} {width} {height}">{drawing}</svg>')
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = width, height
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    Rsvg.Handle.new_from_data(svg.encode()).render_document(cairo.Context(surface), viewport)
    surface.flush()
    return Image.frombuffer("RGBA", (width, height), bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)


def _render_fitted(drawing):
    middle = _FIT_LIMIT // 2
    image = render((_FIT_LIMIT, _FIT_LIMIT), drawing)
    bounds = image.getchannel("A").getbbox()
    if not bounds or min(bounds) == 0 or max(bounds) == _FIT_LIMIT:
        raise AssetError(f"a fitted drawing must show something, and stay within {middle} pixels of its origin")
    reach_x, reach_y = (math.ceil(max(middle - bounds[axis], bounds[axis + 2] - middle)) + 1 for axis in (0, 1))
    return image.crop((middle - reach_x, middle - reach_y, middle + reach_x, middle + reach_y))


def encode(image, name):
    """The bytes of a PNG or JPEG file, as the name's extension says. An opaque picture gets no alpha channel."""
    opaque = image.convert("RGBA").getchannel("A").getextrema()[0] == 255
    image = image.convert("RGB" if opaque else "RGBA")
    data = io.BytesIO()
    if name.endswith(".png"):
        image.save(data, "PNG", compress_level=4)
    elif name.endswith((".jpg", ".jpeg")) and opaque:
        image.save(data, "JPEG", quality=93, subsampling=0)
    else:
        raise AssetError(f'"{name}" must be a PNG, or a JPEG of an opaque picture')
    return data.getvalue()
