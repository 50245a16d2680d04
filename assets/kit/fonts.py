"""The three fonts, taken from their packages."""
from draw.text import FALLBACK_FACE, TEXT_FACE, TITLE_FACE
from pipeline.layout import TEXT_FONT, TITLE_FONT


def build(out):
    out.copy(TEXT_FONT, TEXT_FACE)
    out.copy(TITLE_FONT, TITLE_FACE)
    out.copy("fonts/fallback.ttf", FALLBACK_FACE)
