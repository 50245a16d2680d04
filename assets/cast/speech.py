"""What the roles say, and the voice file that goes with each line."""
from draw import TEXT_FACE, text_width
from pipeline import AssetError

OCCASIONS = ("hurt", "hello", "win", "die")
LINE_BYTES = 15  # the bubble breaks its text after this many, wherever that falls
# The bubble reveals its text 24 pixels a step, one step for every three bytes, in letters of size 20.
STEP, BYTES_A_STEP, LETTER_SIZE = 24, 3, 20

# For each role, two lines an occasion.
LINES = (
    (
        ("Ouch!", "Hey, watch it!"),
        ("Race you there and back again!", "Laces tied up. Let's dash!"),
        ("Yahoo!", "Too easy!"),
        ("Whoops!", "One more try!"),
    ),
    (
        ("Oof!", "My tummy!"),
        ("One more snack and off we go!", "Big and bouncy is how I roll!"),
        ("Snack time!", "Ho ho, hooray!"),
        ("Uh-oh...", "I need a nap."),
    ),
    (
        ("Bzzt!", "My antennae!"),
        ("Hello, humans! I come to run.", "Your planet is very bouncy!"),
        ("Mission done!", "Beep hooray!"),
        ("Mayday!", "Beam me up..."),
    ),
    (
        ("Ow!", "How rude!"),
        ("Try to keep up if you can!", "What a day for a good run!"),
        ("Yay!", "Ta-da!"),
        ("Eek!", "Oh no..."),
    ),
    (
        ("Yip!", "Grr!"),
        ("Did you say it is walk time?", "Throw the ball and I'm gone!"),
        ("Awooo!", "Good dog!"),
        ("Aroo...", "Ruff day..."),
    ),
    (
        ("Kya!", "Not the tail!"),
        ("Light as fresh falling snow.", "Follow my tail if you dare!"),
        ("Outfoxed!", "So cool!"),
        ("I slipped!", "Melting..."),
    ),
)

# Further lines of the two chatterboxes, by role and occasion, under the names of their voice files.
SMALL_TALK = {
    (2, "hurt"): {"xxr_gsj": "Static!", "xxr_ky": "Zonk!"},
    (2, "hello"): {"xxr_bzwwrzl": "Antennae tuned and ready!", "xxr_wxzlfx": "Is this called jogging?"},
    (2, "win"): {"xxr_yh": "Stellar!", "xxr_hmwg": "Tell my moon!"},
    (2, "die"): {"xxr_wblm": "Gravity wins."},
    (3, "hurt"): {"qv_ay": "Ai-yo!", "qv_hta": "That stung!", "qv_zbkn": "Mind the bow!"},
    (3, "hello"): {
        "qv_dgwthl": "I can flip all day long!",
        "qv_hhggwb": "Watch my twirl and learn!",
        "qv_lmhxbxhl": "Shiny coins go with my bow!",
        "qv_ymygc": "Last one there buys the cake!",
    },
    (3, "win"): {"qv_hhjplm": "Nailed it!", "qv_lhdddz": "Take a bow!", "qv_ysrl": "First place!"},
    (3, "die"): {"qv_fmgl": "So close!", "qv_swqs": "Not fair!", "qv_wbxxzszd": "I'll be back!"},
}


def lines(role, occasion):
    """(key, voice file, words) for everything that the role may say on the occasion."""
    for number, words in enumerate(LINES[role][OCCASIONS.index(occasion)], start=1):
        key = f"voice_{role}_{occasion}_{number}"
        yield key, f"sounds/{key}.ogg", words
    for key, words in SMALL_TALK.get((role, occasion), {}).items():
        yield key, f"{key}.m4a", words


def fitted(words):
    if len(words) > 2 * LINE_BYTES or (len(words) > LINE_BYTES and words[LINE_BYTES - 1] != " "):
        raise AssetError(f'"{words}" does not break between words into two lines of {LINE_BYTES} bytes')
    if _width(last_line(words)) > revealed_width(words):
        raise AssetError(f'"{words}" is wider than the bubble reveals before it closes')
    return words


def last_line(words):
    return words[LINE_BYTES:] if len(words) >= LINE_BYTES else words


def revealed_width(words):
    """How wide the bubble's last line opens: from the first step on the second line starts afresh."""
    steps = len(words.encode()) // BYTES_A_STEP
    first_line_steps = LINE_BYTES // BYTES_A_STEP
    return STEP * (steps - first_line_steps + 1 if steps >= first_line_steps else steps + 1)


def _width(words):
    # As the bitmap font advances, letter by letter.
    return sum(round(text_width(character, LETTER_SIZE, TEXT_FACE)) for character in words)


def build(out):
    out.dictionary(
        "otherPng/soundSay.xml",
        {
            key: fitted(words)
            for role in range(len(LINES))
            for occasion in OCCASIONS
            for key, _, words in lines(role, occasion)
        },
    )
