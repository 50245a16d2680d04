"""Who is in the cast and what each of them brings, for every text that speaks of them.

The rates, in percent, and the skill distances repeat the game's own tables in Classes/Config and Classes/BaseControl.
Change both together; tests compare the texts made from them.
"""
from typing import NamedTuple


class Role(NamedTuple):
    name: str
    jumps: int
    dash: int  # metres that the skill button flies; 0 for a role without one
    coin: int
    score: int
    health: int
    armour: int  # less damage
    immunity: int  # longer safety after a hit


class Ride(NamedTuple):
    name: str
    health: int
    armour: int
    cooldown: int  # seconds off the skill's wait


class Pet(NamedTuple):
    name: str
    rate_id: int
    coin: int = 0
    score: int = 0
    magnet: int = 0
    bonus: int = 0  # score in the coin bonus scene
    monsters: int = 0
    cooldown: int = 0

    def perks(self):
        """Short lines without commas. The coin rate is left out: it is displayed before a run, but never paid."""
        lines = (
            (self.score, "Score +{}%"),
            (self.monsters, "Monster score +{}%"),
            (self.bonus, "Bonus stage +{}%"),
            (self.magnet, "Magnet time +{}%"),
            (self.cooldown, "Skill wait -{}s"),
        )
        return [words.format(rate) for rate, words in lines if rate] or ["Good company"]


ROLES = (
    Role("Pip", 2, 0, 0, 0, 0, 0, 0),
    Role("Bruno", 2, 0, 8, 12, 8, 0, 0),
    Role("Zib", 3, 50, 20, 30, 20, 5, 0),
    Role("Mira", 4, 100, 60, 70, 5, 20, 50),
    Role("Pepper", 4, 200, 70, 80, 5, 30, 50),
    Role("Yuki", 4, 200, 75, 75, 5, 30, 50),
)

# Each role's exclusive pet is a small copy of it.
COMPANIONS = tuple(f"Mini {role.name}" for role in ROLES)
COMPANION_RATES = {"health": 50, "coin": 100, "score": 100}

RIDES = (
    Ride("Putt-Putt", 30, 2, 0),
    Ride("Zippy", 50, 5, 0),
    Ride("Night Owl", 100, 8, 5),
    Ride("Blaze", 150, 10, 5),
    Ride("Moonbeam", 250, 10, 10),
    Ride("Comet", 300, 15, 15),
)

# By type, then by index. Type 0 is the rarest; the others rise from 1 to 4.
PETS = (
    (
        Pet("Lucky", 24, 40, 65, magnet=50, monsters=40, cooldown=10),
        Pet("Ember", 22, 45, 65, magnet=50, monsters=45, cooldown=13),
        Pet("Lala", 23, 45, 60, monsters=50, cooldown=10),
    ),
    (
        Pet("Mochi", 5, 15, 10, bonus=10),
        Pet("Peep", 4, 10, 10, monsters=10),
        Pet("Hopper", 3, 25, 10),
        Pet("Truffle", 2, 0, 25),
        Pet("Nibbles", 7, 0, 10, magnet=20, monsters=25),
        Pet("Toffee", 6, 25),
        Pet("Swirl", 1, 10, 20),
        Pet("Ginger", 8, 15, 10),
    ),
    (
        Pet("Waddles", 13, 0, 20, magnet=30),
        Pet("Sprout", 14, 25, 25, magnet=30),
        Pet("Bramble", 10, 25, 15, magnet=30),
        Pet("Hoot", 12, 0, 35, monsters=20),
        Pet("Bao", 11, 15, 25, bonus=20),
        Pet("Skipper", 9, 15, 30, magnet=20),
    ),
    (
        Pet("Sunny", 16, 20, 40, magnet=30, bonus=20, monsters=30),
        Pet("Willow", 17, 15, 45, magnet=30, bonus=20, monsters=30),
        Pet("Trumpet", 15, 15, 45, bonus=20, monsters=30),
        Pet("Pearl", 18, 20, 40, bonus=20, monsters=30),
    ),
    (
        Pet("Stardust", 21, 30, 50, monsters=30, cooldown=5),
        Pet("Majesty", 19, 30, 50, monsters=35, cooldown=5),
        Pet("Nova", 20, 35, 50, monsters=30, cooldown=8),
    ),
)
