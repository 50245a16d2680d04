"""What the loading scene shows behind its tip. It stands on the middle of the screen's foot, whatever the width, and
the game shows it past the screen too."""
from draw import GOLD, INK, VIOLET, WHITE, flat, place, twinkle
from kit.logo import LOGO_SIZE, logo
from pipeline.layout import panel, sprite, sway

LOGO_SCALE = 0.7
# Where the game puts the runner's feet.
GROUND = 106
STARS = ((-430, 560, 1), (-330, 330, 0.6), (-520, 250, 0.8), (-170, 620, 0.5), (-120, 200, 0.5), (210, 590, 0.7), (350, 400, 1),
         (470, 570, 0.6), (180, 210, 0.7), (560, 340, 0.5))
# Seen only in windows of other shapes: beside the screen at 21:9, above it at 4:3.
OUTER_STARS = ((-760, 500, 0.8), (-700, 230, 0.6), (-810, 360, 0.5), (720, 540, 0.7), (790, 270, 0.9), (700, 400, 0.5),
               (-280, 790, 0.7), (60, 760, 0.5), (400, 810, 0.8))


def build(out):
    sheet = out.sheet("UI/loading")
    sheet.picture("loading/logo.png", [round(side * LOGO_SCALE) for side in LOGO_SIZE], place(logo(), scale=LOGO_SCALE))
    sheet.picture("loading/star.png", (40, 40), flat(twinkle(0, 0, 18), WHITE))
    stars = [sprite("loading/star.png", at=(x, y), color=(GOLD[0], VIOLET[0])[i % 2], keys={"scale": sway(size, size * 0.6, 120, 1 + i % 3)})
             for i, (x, y, size) in enumerate(STARS + OUTER_STARS)]
    ground = [panel(size=(3000, GROUND - 6), at=(-1500, 0), fill=INK, reaches_edges=True),
              panel(size=(3000, 6), at=(-1500, GROUND - 6), fill=GOLD[1], reaches_edges=True)]
    out.layout("res/csb/Loading.csb", stars, ground, sprite("loading/logo.png", at=(0, 410)), duration=120)
