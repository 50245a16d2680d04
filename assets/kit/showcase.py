"""A layout with one of everything in the kit: an example to copy from, and a check that each piece exists."""
from draw import CORAL, LIME, SKY
from kit import effects, ui


def build(out):
    supplies = ui.window(
        "Supplies", (600, 560),
        ui.tab("Props", selected=True, at=(150, 470)), ui.tab("Pets", at=(356, 470)),
        ui.row((536, 92), "heart", "Second wind", "One last dash", ui.price_button("coin", 800, at=(440, 44)),
               at=(300, 388)),
        ui.row((536, 92), "rocket", "Head start", "Fly the first 120 m", ui.toggle(at=(456, 46)), at=(300, 288)),
        ui.gauge((330, 28), 60, at=(200, 206)), ui.stars(2, at=(470, 206)),
        ui.paragraph("Sentences wrap, and shrink until they fit their area.", (520, 50), at=(300, 156)),
        ui.push_button("Leave", hue=CORAL, symbol="home", at=(170, 76)),
            ui.push_button("Claim", hue=LIME, at=(430, 76)),
        at=(340, 340))
    prize = ui.card((150, 170), ui.icon("lock", 80, at=(75, 100)), ui.badge("NEW", at=(130, 160)),
                    ui.highlight((162, 176), at=(75, 88)), hue=SKY, at=(770, 500))
    stage = [effects.rays(420, at=(1040, 380)), effects.glow_pulse(260, at=(1040, 380)),
             ui.pedestal(320, at=(1040, 260)),
             ui.icon("trophy", 120, at=(1040, 330)), effects.sparkles((260, 220), at=(1040, 380)),
             effects.rising((200, 200), at=(1040, 380)), effects.burst(180, at=(1040, 380)),
             effects.ripple(300, at=(1040, 380))]
    start = ui.push_button("Start", effects.shine((290, 84), at=(170, 54)), size=(340, 104), at=(1040, 100))
    out.layout("kit/Showcase.csb", ui.backdrop(), supplies, prize, stage, start,
               ui.price_tag("gem", 136, at=(1000, 670)),
               ui.round_button("gear", at=(1220, 660)),
               ui.round_button("gift", hue=SKY, caption="Gifts", at=(770, 330)),
               size=ui.SCREEN)
