"""Layouts as Python: one function for each node type of docs/layouts.md.

Fields keep their names, in snake case, except that `position` is `at`. Children are the positional arguments; lists
among them are flattened and None is skipped. One number will do for a scale.
"""
import re

TEXT_FONT, TITLE_FONT = "arial.ttf", "fonts/title.ttf"
CENTRE, LEFT, RIGHT, TOP, BOTTOM, CORNER = (0.5, 0.5), (0, 0.5), (1, 0.5), (0.5, 1), (0.5, 0), (0, 0)


def node(*children, **fields):
    return _make("node", children, fields)


def sprite(picture, *children, **fields):
    return _make("sprite", children, fields, image=picture)


def image(picture, *children, **fields):
    return _make("image", children, fields, image=picture)


def button(picture, *children, **fields):
    return _make("button", children, fields, image=picture)


def checkbox(off, on, *children, **fields):
    return _make("checkbox", children, fields, image=off, checked_image=on)


def text(words, *children, **fields):
    return _make("text", children, fields, text=words)


def bitmap_text(words, font, *children, **fields):
    return _make("bitmapText", children, fields, text=words, font=font)


def digits(words, picture, *children, **fields):
    return _make("digits", children, fields, text=words, image=picture)


def field(*children, **fields):
    return _make("field", children, fields)


def bar(picture, *children, **fields):
    return _make("bar", children, fields, image=picture)


def panel(*children, **fields):
    return _make("panel", children, fields)


def scroll(*children, **fields):
    return _make("scroll", children, fields)


def pages(*children, **fields):
    return _make("pages", children, fields)


def particles(file, *children, **fields):
    return _make("particles", children, fields, file=file)


def nested(file, *children, **fields):
    """Another layout, whose timeline loops."""
    return _make("layout", children, fields, file=file)


def tween(*keys, ease="linear"):
    """A track from (frame, value) pairs, all with one easing unless they bring their own."""
    return [key if len(key) == 3 else (*key, ease) for key in keys]


def sway(first, second, duration, times=1, ease="sineInOut"):
    """A track that goes from one value to the other and back, so that it loops."""
    steps = 2 * times
    return [(round(duration * i / steps), second if i % 2 else first, ease) for i in range(steps + 1)]


def spin(duration, degrees=360, start=0):
    return [(0, start), (duration, start + degrees)]


def flipbook(pictures, hold):
    """An `image` track that shows each picture for `hold` frames."""
    return [(i * hold, picture) for i, picture in enumerate([*pictures, pictures[-1]])]


def root(children, size, duration):
    layout = fields_of({"size": size, "children": _flatten(children)})
    last_keys = [track[-1][0] for each in walk(layout) for track in each.get("keys", {}).values() if track]
    return layout | {"duration": max(last_keys, default=0) if duration is None else duration}


def walk(parent):
    """Every node below a node or a layout's root."""
    for child in parent.get("children", ()):
        yield child
        yield from walk(child)


def fields_of(arguments):
    """Python's keyword arguments as a file's fields."""
    return {re.sub(r"_(.)", lambda match: match[1].upper(), name): _plain(value)
            for name, value in arguments.items() if value is not None}


def _make(kind, children, fields, **own):
    fields = {"type": kind, "position": fields.pop("at", None), **own, **fields}
    if "scale" in fields:
        fields["scale"] = _both_ways(fields["scale"])
    if "scale" in (fields.get("keys") or {}):
        track = [(frame, _both_ways(value), *easing) for frame, value, *easing in fields["keys"]["scale"]]
        fields["keys"] = fields["keys"] | {"scale": track}
    return fields_of(fields) | ({"children": flat} if (flat := _flatten(children)) else {})


def _both_ways(scale):
    return (scale, scale) if isinstance(scale, (int, float)) else scale


def _flatten(children):
    flat = []
    for child in children:
        if isinstance(child, str):
            raise TypeError(f'"{child}" stands where a child node belongs')
        if child is not None:
            flat += [child] if isinstance(child, dict) else _flatten(child)
    return flat


def _plain(value):
    if isinstance(value, dict):
        return {name: _plain(each) for name, each in value.items()}
    if isinstance(value, (list, tuple)):
        return [_plain(each) for each in value]
    return round(float(value), 3) if isinstance(value, float) else value
