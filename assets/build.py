#!/usr/bin/python3
"""Builds the game's pictures, layouts, maps and sounds from the modules in this folder."""
import argparse
import os
import sys
from pathlib import Path

from pipeline.builder import Builder


def arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=Path("build/assets"), help="the folder that the game reads")
    parser.add_argument("-j", dest="jobs", type=int, default=os.cpu_count(), help="how many modules to build at once")
    parser.add_argument("--only", action="append", default=[], metavar="MODULE",
                        help="build just this module or folder, such as world.monsters or kit")
    parser.add_argument("--contact", type=Path, metavar="FOLDER", help="also write contact sheets there")
    return parser.parse_args()


def main():
    options = arguments()
    builder = Builder(Path(__file__).resolve().parent, options.out, os.environ.get("TUMBLEDASH_ASSET_CACHE"))
    errors = builder.run(options.jobs, options.only)
    if options.contact:
        from pipeline.contact import write_contact_sheets
        write_contact_sheets(builder.results(options.only), options.contact)
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
