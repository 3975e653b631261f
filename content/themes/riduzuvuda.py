"""Red Dragon Coins (RiduzUvuda): coins that lock for a round of respins under four live jackpots."""

from content.catalogue import BY_KEY
from content.jackpots.link import chip_round_screen
from content.kit import *
from content.reels import painters
from content.reels.symbols import Looks, spin
from content.machine.wins.pay_tables import chip_notes, link_notes, pay_table, scatter_note

MACHINE = BY_KEY["RiduzUvuda"]

# Free spins light the cabinet and the pools' panel. Its pools stand in a row under its title, where Thunder Coins
# stacks its pools two by two beside its own.
chip_round_screen(MACHINE, free_look=(("change_freespin",), ("change_normal",)), pools_in_a_row=True)


# Its jackpot coins, named by their tiers: lacquer medals in a gold rim, each tier its own colour, the dragon over
# the tier's name. They stand in the reels, ring as they land, lock for a round and spin as they are collected.
JACKPOT_COINS = {"Mini": (46, 160, 96), "Minor": (38, 112, 196), "Major": (226, 130, 24), "Grand": (196, 22, 34)}


def jackpot_coins():
    looks = Looks(MACHINE)
    width, height = looks.cell
    side = min(width, height)
    for tier, color in JACKPOT_COINS.items():
        face = sprite(painters.coin(width, height, color, tier.upper(), GOLD),
                      icon("🐉‍🪙", round(side * 0.28)).at(0, side * 0.3))
        face.play("begin_zhuan", spin()).play("jump", motion.bob(0.6, 10))
        looks.symbol(f"Socre_%s_Special_Jackpot_{tier}", face, timelines={"begin_zhuan": 0.5, "jump": 0.6})


jackpot_coins()


def value_coins():
    """The value coins are of the jackpot coins' lacquer: a deep red in a gold rim, the dragon over the value; they
    spin as the jackpot coins do when they are collected."""
    looks = Looks(MACHINE)
    for name in ("Special_1", "Special_2", "Special_3", "Special_Rase"):
        looks.valued_coin(f"Socre_%s_{name}", color=(168, 20, 30), rim=GOLD, glyph="🐉‍🪙", moves={"begin_zhuan": spin()})


value_coins()

_looks = Looks(MACHINE)
pay_table(MACHINE, link_notes(_looks, grand=True) + chip_notes(_looks), free_spins=[scatter_note(_looks, again=False)])
