"""The two bitmap fonts, as BMFont text files. Their letters are white, so that labels can tint them."""
from pathlib import PurePosixPath

from PIL import Image

from draw import INK, TEXT_FACE, WHITE, flat, lettering, line, text_width
from pipeline.packing import pack
from pipeline.raster import render

CHARACTERS = [chr(code) for code in range(32, 127)] + list("×’…")
GAP = 1


def build(out):
    bitmap_font(out, "gkTMX/tipsFont", size=24, line_height=30, outline=2)
    bitmap_font(out, "gkTMX/sayword", size=20, line_height=24, outline=0)


def bitmap_font(out, name, size, line_height, outline):
    base = round(size * 0.92)
    glyphs = {character: _glyph(character, size, outline) for character in CHARACTERS}
    page_size, places = pack({each: (image.width + GAP, image.height + GAP) for each, (image, _) in glyphs.items()})
    page = Image.new("RGBA", page_size)
    lines = [f'info face="Dosis" size={size} bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
             f"padding=0,0,0,0 spacing={GAP},{GAP}",
             f"common lineHeight={line_height} base={base} scaleW={page.width} scaleH={page.height} pages=1 packed=0",
             f'page id=0 file="{PurePosixPath(name).name}.png"', f"chars count={len(glyphs)}"]
    for character, (image, (left, top)) in glyphs.items():
        x, y = places[character]
        page.paste(image, (x, y))
        advance = round(text_width(character, size, TEXT_FACE) + outline * 0.5)
        lines.append(f"char id={ord(character)} x={x} y={y} width={image.width} height={image.height} "
                     f"xoffset={left} yoffset={base + top} xadvance={advance} page=0 chnl=15")
    out.image(f"{name}.png", page)
    out.file(f"{name}.fnt", "\n".join(lines) + "\n")


def _glyph(character, size, outline):
    """The letter's pixels, and their corner as seen from the pen on the baseline."""
    pen = (size // 2, size * 3 // 2)
    path = lettering(character, 0, 0, size, "start", TEXT_FACE)
    image = render((size * 2, size * 2), line(path, INK, 2 * outline) + flat(path, WHITE) + line(path, WHITE, 0.4), pen)
    bounds = image.getchannel("A").getbbox() or (*pen, pen[0] + 1, pen[1] + 1)
    return image.crop(bounds), (bounds[0] - pen[0], bounds[1] - pen[1])
