"""The role, ride and flying-pet shops: their window, their cell and what they say about each item."""
from cast.roster import PETS, RIDES, ROLES
from draw import GOLD, LIME, NIGHT, SKY, VIOLET, box, solid
from kit import ui
from kit.faces import button_face
from pipeline.layout import button, node, panel, scroll, sprite

# These repeat the prices in Classes/Scene/Shop; a test compares them.
ROLE_PRICES = (None, "30000 gold", "88 diamonds", "198 diamonds", "238 diamonds", "238 diamonds")
RIDE_PRICES = ("25000 gold", "30000 gold", "120 diamonds", "200 diamonds", "300 diamonds", "380 diamonds")
PET_PRICES = ("25000 gold", "68 diamonds", "115 diamonds")

CARD = (280, 430)
CENTRE = 150
# The game lays the cells this far apart along the shelf.
PITCH = 300
# The shelf shows four whole cells, at either end of its six.
WINDOW = (4 * PITCH + 48, 540)


def build(out):
    out.picture("name/dizuo.png", (220, 58), button_face(220, 58, VIOLET))
    out.picture("introduce.png", (252, 250), solid(box(-123, -103, 246, 226, 18), NIGHT, 4))
    out.layout("res/csb/chooseRole.csb", shop_window(("pic_role_title", "Runners"), ("pic_ride_title", "Rides")))
    out.layout("res/csb/choosePet.csb", shop_window(("pic_pet_title", "Pets"), width=len(PET_PRICES) * PITCH + 48))
    out.layout("res/csb/shop_cube_2.csb", cell())

    out.dictionary("desxml/des.xml", {f"role_{i + 1}": role_summary(role) for i, role in enumerate(ROLES)}
                   | {f"ride_{i + 1}": ride_summary(ride) for i, ride in enumerate(RIDES)}
                   | {f"flying_pet_{i + 1}": "\n".join(pet.perks()[:2]) for i, pet in enumerate(PETS[0])}
                   | {"shop_short_of_gold": "Not enough gold", "shop_short_of_diamonds": "Not enough diamonds",
                      "shop_to_gold_exchange": "OK takes you to the gold exchange.",
                      "shop_to_diamond_packs": "OK takes you to the diamond packs."})
    out.dictionary("equ/role_buy.xml", offers(ROLES, ROLE_PRICES))
    out.dictionary("equ/ride_buy.xml", offers(RIDES, RIDE_PRICES))
    out.dictionary("equ/pet_buy.xml", offers(PETS[0], PET_PRICES))
    out.dictionary("equ/role_explain.xml", numbered("\n".join(role_details(role)) for role in ROLES))
    out.dictionary("equ/pet_explain.xml", numbered("\n".join(pet.perks()) for pet in PETS[0]))


def shop_window(*titles, width=WINDOW[0]):
    """Centred on the origin, from which it grows when it opens. The game puts the close button at its top right."""
    w, h = width, WINDOW[1]
    shelf = scroll(name="ScrollView_1", direction="horizontal", size=(w - 48, 466), at=(24, 0), clip=True,
                   snap_step=PITCH)
    ribbons = [ui.ribbon(caption, name=name, at=(w / 2, h - 10)) for name, caption in titles]
    return [panel(size=ui.SCREEN, at=(-640, -360), touch=True), ui.frame((w, h), shelf, ribbons, name="BG", at=(0, -30))]


def cell():
    middle = (CENTRE, CARD[1] / 2)
    price_place = {"size": (220, 64), "at": (CENTRE, 48)}

    def price_button(name, currency):
        return ui.push_button("", ui.icon(currency, 40, at=(40, 35)), hue=LIME, name=name, **price_place)

    return [
        ui.card(CARD, at=middle),
        ui.card((252, 240), hue=SKY, at=(CENTRE, 266)),
        sprite("kit/pedestal.png", scale=(0.58, 0.85), at=(CENTRE, 195)),
        ui.highlight((CARD[0] + 14, CARD[1] + 10), name="Sprite_2", at=(CENTRE, middle[1] + 2)),
        button(None, name="Button_2", size=CARD, at=middle),
        panel(name="Panel_1", size=(260, 250), anchor=(0.5, 0.5), at=(CENTRE, 274)),
        ui.card((252, 72), hue=NIGHT, at=(CENTRE, 114)),
        node(name="Sprite_3", size=(220, 60), anchor=(0.5, 0.5), at=(CENTRE, 116)),
        price_button("button_gold", "coin"),
        price_button("button_zuanshi", "gem"),
        ui.push_button("", name="Button_1", visible=False, **price_place),
        ui.heading("", 30, name="Text_1", at=(CENTRE + 18, 52)),
        ui.label("", name="Text_2"),
        ui.heading("Owned", 30, LIME[1], name="Sprite_own", at=(CENTRE, 52)),
        ui.card((220, 62), ui.heading("Selected", 28, at=(110, 34)), hue=GOLD, name="Sprite_4", at=(CENTRE, 48)),
        button("kit/round_violet_84.png", ui.heading("i", 24, scale=0.8, at=(17, 19)), size=(34, 34),
               name="Button_shuxing", at=(246, 336), z=2),
    ]


def numbered(texts):
    return {str(i): words for i, words in enumerate(texts)}


def offers(items, prices):
    return numbered(f"Get {item.name} for\n{price}?" if price else f"{item.name} is yours." for item, price in zip(items, prices))


def role_summary(role):
    return f"{role.jumps} jumps\n" + (f"Score +{role.score}%" if role.score else "Always ready to run")


def role_details(role):
    lines = ((role.jumps, "{} jumps in a row"), (role.dash, "Skill: {} m dash"), (role.score, "Score +{}%"),
             (role.health, "Health +{}%"), (role.armour, "Damage taken -{}%"),
             (role.immunity, "Safe after a hit +{}%"))
    return [words.format(rate) for rate, words in lines if rate]


def ride_summary(ride):
    return f"Health +{ride.health}%\n" + (f"Skill wait -{ride.cooldown}s" if ride.cooldown else f"Damage taken -{ride.armour}%")
