"""Every other file in this folder is copied as it is, under its path from here."""
from pathlib import Path


def build(out):
    folder = Path(__file__).parent
    for path in sorted(folder.rglob("*")):
        if path.is_file() and path.suffix not in (".py", ".pyc"):
            out.copy(path.relative_to(folder).as_posix(), path)
