"""The game's colours. Each hue is (light, base, shade)."""
INK, CREAM, WHITE = "#2b1d4a", "#fff4dc", "#ffffff"

CORAL = ("#ff9d8a", "#ff5d5d", "#cf3355")
ORANGE = ("#ffcf8a", "#ff9838", "#dd5f21")
GOLD = ("#fff09a", "#ffc933", "#ef8b17")
LIME = ("#c4f76b", "#6fd64a", "#2f9e4f")
TEAL = ("#93f5e4", "#27cfc3", "#148f9e")
SKY = ("#b5ecff", "#4db8ff", "#2a6fdb")
VIOLET = ("#c9a8ff", "#8b5cf6", "#5632b8")
PINK = ("#ffd0e6", "#ff86bd", "#d94b94")
SKIN = ("#ffe9d2", "#ffd0a6", "#f0a47c")
CLAY = ("#f0b27a", "#c97b4a", "#96513a")
SLATE = ("#eef0ff", "#b4b9dc", "#767ba8")
NIGHT = ("#7a6aa8", "#54447f", "#3a2b60")
SNOW = (WHITE, WHITE, SLATE[1])
PAPER = (WHITE, CREAM, SKIN[2])


def mix(first, second, share=0.5):
    """The colour that lies `share` of the way from the first to the second."""
    channels = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)
