"""Checks layouts and particle files against docs/layouts.md."""
import re

from pipeline import AssetError
from pipeline.layout import walk


def _number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def _whole(value):
    return _number(value) and isinstance(value, int)


def _text(value):
    return isinstance(value, str)


def _flag(value):
    return isinstance(value, bool)


def _colour(value):
    return _text(value) and bool(re.fullmatch(r"#([0-9a-fA-F]{2}){3,4}", value))


def _opacity(value):
    return _number(value) and 0 <= value <= 255


def _list_of(*checks):
    return lambda value: (isinstance(value, list) and len(value) == len(checks)
                          and all(check(each) for check, each in zip(checks, value)))


def _one_of(*words):
    return lambda value: value in words


_pair = _list_of(_number, _number)
_align = _one_of("left", "center", "right")
_easing = _one_of("linear", "step", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "quadInOut",
                  "backIn", "backOut", "bounceOut", "elasticOut")

_KEYED = {"position": _pair, "scale": _pair, "rotation": _number, "opacity": _opacity, "color": _colour,
          "visible": _flag, "reachesEdges": _flag, "z": _whole}
_COMMON = _KEYED | {"type": _text, "name": _text, "tag": _whole, "size": _pair, "anchor": _pair,
                    "children": lambda value: isinstance(value, list), "keys": lambda value: isinstance(value, dict)}
_SLICED = {"image": _text, "slice": _list_of(*[_number] * 4)}
_WRITTEN = {"text": _text, "font": _text, "fontSize": _number, "align": _align}
_PANEL = _SLICED | {"fill": _colour, "clip": _flag, "touch": _flag}
_TYPES = {
    "node": {},
    "sprite": {"image": _text, "flipX": _flag, "flipY": _flag, "additive": _flag},
    "image": _SLICED | {"touch": _flag},
    "button": _SLICED | {"pressed": _text, "disabled": _text},
    "checkbox": {"image": _text, "checkedImage": _text, "checked": _flag},
    "text": _WRITTEN | {"textColor": _colour, "outline": _list_of(_colour, _number), "shrink": _flag, "ellipsis": _flag,
                        "valign": _one_of("top", "center", "bottom")},
    "bitmapText": _WRITTEN,
    "digits": {"text": _text, "image": _text, "cell": _pair, "first": lambda value: _text(value) and len(value) == 1},
    "field": _WRITTEN | {"placeholder": _text, "textColor": _colour, "maxLength": _whole},
    "bar": _SLICED | {"percent": _number},
    "panel": _PANEL,
    "scroll": _PANEL | {"direction": _one_of("vertical", "horizontal"), "innerSize": _pair, "snapStep": _number},
    "pages": _PANEL,
    "particles": {"file": _text},
    "layout": {"file": _text},
}
_PARTICLES = {"image": _text, "maxParticles": _whole, "additive": _flag, "startColor": _colour, "endColor": _colour,
              **dict.fromkeys(("duration", "gravityX", "gravityY", "spreadX", "spreadY"), _number),
              **{name + suffix: _number for name in ("life", "angle", "speed", "startSize", "endSize", "spin")
                 for suffix in ("", "Variance")}}


def check_layout(name, layout):
    _check_fields(name, layout, {"size": _pair, "duration": _whole, "children": _COMMON["children"]})
    for node in walk(layout):
        where = f'{name}, {node.get("type")} "{node.get("name") or node.get("image") or node.get("text", "")}"'
        if node.get("type") not in _TYPES:
            raise AssetError(f"{where}: unknown type")
        _check_fields(where, node, _COMMON | _TYPES[node["type"]])
        keyed = _KEYED | ({"image": _text} if node["type"] == "sprite" else {})
        for quality, track in node.get("keys", {}).items():
            if quality not in keyed:
                raise AssetError(f"{where}: {quality} cannot have keys")
            _check_track(f"{where}, {quality}", track, keyed[quality], layout["duration"])


def check_particles(name, settings):
    _check_fields(name, settings, _PARTICLES)
    if missing := {"image", "maxParticles", "life"} - settings.keys():
        raise AssetError(f"{name}: lacks {', '.join(sorted(missing))}")


def pictures_in(layout):
    for node in walk(layout):
        yield from (node[field] for field in ("image", "pressed", "disabled", "checkedImage") if field in node)
        yield from (key[1] for key in node.get("keys", {}).get("image", ()))


def files_in(layout):
    return [node[field] for node in walk(layout) for field in ("file", "font") if field in node]


def _check_fields(where, fields, checks):
    for field, value in fields.items():
        if field not in checks:
            raise AssetError(f"{where}: unknown field {field}")
        if not checks[field](value):
            raise AssetError(f"{where}: {field} cannot be {value!r}")


def _check_track(where, track, check_value, duration):
    for key in track:
        if not (_list_of(_whole, check_value)(key) or _list_of(_whole, check_value, _easing)(key)):
            raise AssetError(f"{where}: bad key {key!r}")
    frames = [key[0] for key in track]
    if not frames or frames != sorted(set(frames)) or frames[0] < 0 or frames[-1] > duration:
        raise AssetError(f"{where}: the frames {frames} must rise within 0 to {duration}")
