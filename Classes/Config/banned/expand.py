"""Writes the banned-word table, as C++ string literals, to the file named on the command line.

The filter compares bytes and folds nothing, so every spelling needs an entry. The table has a fixed size: it takes
all the plain spellings first, and then disguises, from the likeliest on, until it is full. A disguise that occurs in
one of the ordinary phrases of spellings.txt is left out, and a plain spelling that does stops the build.
"""

import itertools
import json
import re
import sys
from pathlib import Path

TABLE_SIZE = 3540
ENTRY_BYTES = range(2, 33)  # No nickname is longer.
SEPARATORS = " .*_-·"


def sections(file_name):
    """The lines under each [heading] of a file beside this one."""
    found = {}
    for line in Path(__file__).with_name(file_name).read_text(encoding="utf-8").splitlines():
        if heading := re.fullmatch(r"\[([a-z ]+)\]", line):
            lines = found[heading[1]] = []
        elif line and not line.startswith("#"):
            lines.append(line)
    return found


def choices(pattern):
    """For example, "a{b|c}" gives "ab" and "ac"."""
    return map("".join, itertools.product(*(piece.split("|") for piece in re.split("[{}]", pattern))))


def read_stems():
    lines = itertools.chain(*sections("stems.txt").values())
    return [stem for line in lines for pattern in line.split(",") for stem in choices(pattern.strip())]


def read_substitutes():
    return {
        rule: {group[0]: group[1:] for line in lines for group in line.split()}
        for rule, lines in sections("spellings.txt").items() if rule != "ordinary"
    }


def read_ordinary():
    phrases = [phrase for line in sections("spellings.txt")["ordinary"] for phrase in line.split()]
    return phrases + [phrase.lower() for phrase in phrases]


def plain_spellings(stem, substitutes):
    if stem.isascii():
        return [stem, stem.capitalize(), stem.upper()]
    return [stem, stem.lower(), stem.translate(str.maketrans(substitutes["traditional"]))]


def swapped_spellings(stem, substitutes):
    if not stem.isascii():
        alike = substitutes["sounds alike"]
        return map("".join, itertools.product(*(character + alike.get(character, "") for character in stem)))
    # Every mixture would be too many for a long word: one letter is swapped throughout, or all of them are.
    alike = substitutes["looks alike"]
    return [stem.replace(letter, sign) for letter, sign in alike.items()] + [stem.translate(str.maketrans(alike))]


def disguises(stems, substitutes):
    """The likeliest come first."""
    for stem in stems:
        yield from swapped_spellings(stem, substitutes)
    for separator in SEPARATORS:
        yield from (separator.join(stem) for stem in stems if stem.isalpha())


def build_table():
    stems, substitutes, ordinary = read_stems(), read_substitutes(), read_ordinary()
    table = []

    def spoils(spelling):
        return next((phrase for phrase in ordinary if spelling in phrase), None)

    def add(spelling):
        # A spelling that contains an entry is caught already.
        if len(spelling.encode()) in ENTRY_BYTES and not any(entry in spelling for entry in table):
            table.append(spelling)

    for stem in sorted(stems, key=len):
        for spelling in plain_spellings(stem, substitutes):
            if phrase := spoils(spelling):
                sys.exit(f"stems.txt: {spelling} would refuse the ordinary {phrase}")
            add(spelling)
    for spelling in disguises(stems, substitutes):
        if len(table) < TABLE_SIZE and not spoils(spelling):
            add(spelling)
    if len(table) != TABLE_SIZE:
        sys.exit(f"stems.txt: the stems give {len(table)} entries, but the table holds {TABLE_SIZE}")
    return table


if __name__ == "__main__":
    literals = (json.dumps(entry, ensure_ascii=False) + ",\n" for entry in build_table())
    target = Path(sys.argv[1])
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text("".join(literals), encoding="utf-8")
