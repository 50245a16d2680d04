"""Writes the banned-word table, as C++ string literals, to the file named on the command line.

The filter compares bytes and folds nothing, so every spelling needs an entry. The table has a fixed size: it takes
all the plain spellings first (each term in lower case, Capitalised, UPPER case and the common mixed cases), and then
disguises, from the likeliest on, until it is full.

Every entry is held against the words of the language: Debian's American English word list, each word as written, in
lower case, Capitalised and in UPPER case, and the Chinese words of jieba's dictionary that are at least
COMMON_FREQUENCY times in its corpus, with the ordinary phrases of spellings.txt. A disguise that occurs in one of them
is left out, and a plain spelling that does stops the build, unless the word is named under [may be refused].
"""

import itertools
import json
import re
import sys
from pathlib import Path

TABLE_SIZE = 3540
ENTRY_BYTES = range(2, 33)  # No nickname is longer.
SEPARATORS = " .*_-·"
ENGLISH_WORDS = Path("/usr/share/dict/american-english")  # Debian's wamerican
CHINESE_WORDS = Path("/usr/lib/python3/dist-packages/jieba/dict.txt")  # Debian's python3-jieba: word, count, kind
COMMON_FREQUENCY = 20
FULL_WIDTH = {code: code + 0xFEE0 for code in range(0x21, 0x7F)}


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
    """The stems under each heading of stems.txt, and the beginnings of the words that may be refused."""
    found = sections("stems.txt")
    refusable = tuple(word.lower() for line in found.pop("may be refused") for word in line.split())
    stems = {
        heading: [stem for line in lines for pattern in line.split(",") for stem in choices(pattern.strip())]
        for heading, lines in found.items()
    }
    return stems, refusable


def read_substitutes():
    return {
        rule: {group[0]: group[1:] for line in lines for group in line.split()}
        for rule, lines in sections("spellings.txt").items() if rule != "ordinary"
    }


def read_ordinary(refusable):
    """The ordinary text, a word or phrase a line, without the words that may be refused: that in English letters,
    and the rest."""
    for source, package in ((ENGLISH_WORDS, "wamerican"), (CHINESE_WORDS, "python3-jieba")):
        if not source.exists():
            sys.exit(f"expand.py: {source} is missing; install Debian's {package} (tools/packages.sh)")
    words = ENGLISH_WORDS.read_text(encoding="utf-8").split()
    for line in CHINESE_WORDS.read_text(encoding="utf-8").splitlines():
        word, count, *_ = line.split()
        if int(count) >= COMMON_FREQUENCY:
            words.append(word)
    words += [phrase for line in sections("spellings.txt")["ordinary"] for phrase in line.split()]
    forms = {form for word in words for form in (word, word.lower(), word.capitalize(), word.upper())}
    forms = sorted(form for form in forms if not form.lower().startswith(refusable))
    # Apart, since a search through text of English letters alone is many times as fast.
    english = "\n".join(form for form in forms if form.isascii())
    return [english, "\n".join(form for form in forms if not form.isascii())]


def case_spellings(stem):
    """Lower case, Capitalised, UPPER case, the two alternations and a name typed with caps lock on."""
    alternate = "".join(c.upper() if i % 2 == 0 else c for i, c in enumerate(stem))
    return [stem, stem.capitalize(), stem.upper(), alternate, alternate.swapcase(), stem.capitalize().swapcase()]


def plain_spellings(stem, substitutes):
    if stem.isascii():
        return case_spellings(stem.lower())
    return [stem, stem.lower(), stem.translate(str.maketrans(substitutes["traditional"]))]


def ascii_disguises(stem, substitutes):
    """Letters swapped for alike signs, letters dropped, letters set apart and full-width letters."""
    found = []
    for alike in substitutes["looks alike"], substitutes["symbols"]:
        # Every mixture would be too many for a long word: one letter is swapped throughout, or all of them are.
        for letter, signs in alike.items():
            found += (stem.replace(letter, sign) for sign in signs)
        found.append(stem.translate(str.maketrans({letter: signs[0] for letter, signs in alike.items()})))
    # Shorter, a consonant cluster would be a piece of many a name in pinyin: "ngg" is in "zhangguo".
    if len(dropped := stem[0] + re.sub("[aeiou]", "", stem[1:])) >= 4:
        found.append(dropped)
    found.append(stem.replace("ck", "k"))
    if stem.isalpha():
        found += (separator.join(stem) for separator in SEPARATORS)
        found.append(stem.translate(FULL_WIDTH))
    return [spelling for spelling in dict.fromkeys(found) if spelling != stem and len(spelling) >= 3]


def swapped_spellings(stem, substitutes):
    alike = substitutes["sounds alike"]
    return map("".join, itertools.product(*(character + alike.get(character, "") for character in stem)))


def disguises(found, substitutes):
    """The likeliest come first: the disguises of English slurs, insults and obscenities in lower case, the sound-alike
    spellings of Chinese terms, the English disguises in UPPER case, and the Chinese terms set apart."""
    english = [stem for heading in ("obscenity", "abuse") for stem in found[heading] if stem.isascii()]
    for stem in english:
        for spelling in ascii_disguises(stem, substitutes):
            # Without its unchanged first letter a long disguise is caught Capitalised too, by one entry.
            if spelling[0] == stem[0] and len(spelling) > 5 and spelling[1] not in SEPARATORS:
                yield spelling[1:]
            else:
                yield from (spelling, spelling.capitalize())
    chinese = [stem for stems in found.values() for stem in stems if not stem.isascii()]
    for stem in chinese:
        yield from swapped_spellings(stem, substitutes)
    for stem in english:
        yield from (spelling.upper() for spelling in ascii_disguises(stem, substitutes))
    for separator in SEPARATORS:
        yield from (separator.join(stem) for stem in chinese if stem.isalpha())


def build_table():
    found, refusable = read_stems()
    stems = [stem for heading in found.values() for stem in heading]
    substitutes, ordinary = read_substitutes(), read_ordinary(refusable)
    table = []

    def spoils(spelling):
        """The first ordinary word or phrase that holds the spelling."""
        for text in ordinary if spelling.isascii() else ordinary[1:]:
            if (at := text.find(spelling)) >= 0:
                return text[text.rfind("\n", 0, at) + 1:].partition("\n")[0]
        return None

    def add(spelling):
        # A spelling that contains an entry is caught already.
        if len(spelling.encode()) in ENTRY_BYTES and not any(entry in spelling for entry in table):
            table.append(spelling)

    for stem in sorted(stems, key=len):
        for spelling in plain_spellings(stem, substitutes):
            if phrase := spoils(spelling):
                sys.exit(f"stems.txt: {spelling} would refuse the ordinary {phrase}")
            add(spelling)
    if len(table) > TABLE_SIZE:
        sys.exit(f"stems.txt: the plain spellings alone give {len(table)} entries, but the table holds {TABLE_SIZE}")
    for spelling in disguises(found, substitutes):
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
