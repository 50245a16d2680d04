"""The loading scene's tips, and names for made-up players."""

# The game picks one of exactly twenty. About 60 letters fit in the line.
TIPS = (
    "Jump again in mid-air to clear the wide gaps.",
    "On a keyboard, Space jumps and X attacks.",
    "Finish a level with 80% health or more for three stars.",
    "Finish a level with half your health for two stars.",
    "Stars open new chapters. Replay levels to earn more!",
    "A faster speed pays more gold for the same level.",
    "Every monster you beat adds gold to your reward.",
    "A warning at the screen's edge means a missile is coming.",
    "A magnet pulls nearby coins straight to you.",
    "A shield takes the next hit for you.",
    "Every ride gives you extra health and softens hits.",
    "Pets can raise your score. Hatch an egg to meet one!",
    "Some runners can jump three or even four times in a row.",
    "Open the sign-in chest every day for a gift.",
    "You get a free treasure hunt every day.",
    "Lives grow back by themselves, even while you are away.",
    "Short of gold? Trade a few diamonds for a pile of it.",
    "Endless runs get faster each time the scenery changes.",
    "Stock up on props before a hard run.",
    "The best rides and pets recharge your skill sooner.",
)

NAMES = ("Acorn", "Biscuit", "Comet", "Doodle", "Echo", "Fizz", "Ginger", "Hopper", "Inky", "Jolly", "Kiwi", "Lumi",
         "Mango", "Noodle", "Olive", "Pebble", "Quill", "Rusty", "Sprout", "Toffee", "Umber", "Velvet", "Waffle", "Ziggy")


def build(out):
    out.dictionary("gkTMX/loadingTips.xml",
                   {f"info{number}": text for number, text in enumerate((*TIPS, "Loading..."), start=1)})
    keys = "".join(f"  <key>{name}</key>\n" for name in NAMES)
    out.file("desxml/name.xml", f'<?xml version="1.0" encoding="UTF-8"?>\n<dict>\n{keys}</dict>\n')
