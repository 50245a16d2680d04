"""Turns the modules under assets/ into the files that the game reads."""


class AssetError(Exception):
    """A source asks for something that cannot be built."""
