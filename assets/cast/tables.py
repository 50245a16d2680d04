"""Helpers for the cast's XML tables and name pictures."""
from xml.etree import ElementTree

from draw import GOLD, fitting_size, title


def element(tag, /, *children, **attributes):
    """The game reads attributes by their position, so their order matters. A list is joined with commas."""
    made = ElementTree.Element(
        tag, {name: ",".join(value) if isinstance(value, list) else str(value) for name, value in attributes.items()}
    )
    made.extend(children)
    return made


def write_table(out, name, root):
    ElementTree.indent(root)
    out.file(name, ElementTree.tostring(root, "utf-8", xml_declaration=True))


def write_name(canvas, name, words, size, colour=GOLD):
    """A name, as large as the picture allows."""
    width, height = size
    letters = fitting_size(words, height * 0.72, width - 12)
    canvas.picture(name, size, title(words, 0, letters * 0.26, letters, colour))


def head_picture(role):
    return f"role/head_{role}.png"


def name_picture(role):
    return f"role/name_{role}.png"
