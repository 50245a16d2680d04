"""Contact sheets: each module's pictures side by side with their names, for review by eye."""
import json

from PIL import Image, ImageDraw, ImageFont

from draw.text import TEXT_FACE

WIDTH, HEIGHT, GAP, CAPTION = 1800, 1400, 10, 18
LARGEST = (880, 500)
PAPER, CELL = "#56679a", "#7f9bd0"


def write_contact_sheets(results, folder):
    folder.mkdir(parents=True, exist_ok=True)
    font = ImageFont.truetype(TEXT_FACE, 14)
    for module, made in results.items():
        cells = [_cell(name, image, font) for name, image in _pictures(made)]
        for number, page in enumerate(_pages(cells), 1):
            path = folder / f"{module}-{number}.png"
            page.save(path, compress_level=1)
            print(path)


def _pictures(made):
    manifest = json.loads((made / "manifest.json").read_text())
    for name, frame in manifest["frames"].items():
        whole = Image.new("RGBA", frame["size"])
        whole.paste(Image.open(made / frame["blob"]).convert("RGBA"), frame["trim"])
        yield name, whole
    for name, blob in manifest["files"].items():
        if name.endswith((".png", ".jpg", ".jpeg")):
            yield name, Image.open(made / blob).convert("RGBA")


def _cell(name, image, font):
    image.thumbnail(LARGEST)
    cell = Image.new("RGBA", (max(image.width, int(font.getlength(name))), image.height + CAPTION), PAPER)
    cell.paste(CELL, (0, CAPTION, image.width, cell.height))
    cell.alpha_composite(image, (0, CAPTION))
    ImageDraw.Draw(cell).text((0, 0), name, "white", font)
    return cell


def _rows(cells):
    row = []
    for cell in cells:
        if sum(each.width + GAP for each in [*row, cell]) > WIDTH - GAP:
            yield row
            row = []
        row.append(cell)
    if row:
        yield row


def _pages(cells):
    page, y = Image.new("RGB", (WIDTH, HEIGHT), PAPER), GAP
    for row in _rows(cells):
        height = max(cell.height for cell in row) + GAP
        if y + height > HEIGHT:
            yield page.crop((0, 0, WIDTH, y))
            page, y = Image.new("RGB", (WIDTH, HEIGHT), PAPER), GAP
        x = GAP
        for cell in row:
            page.paste(cell, (x, y))
            x += cell.width + GAP
        y += height
    if y > GAP:
        yield page.crop((0, 0, WIDTH, y))
