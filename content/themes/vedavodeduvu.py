"""Diamond Strike (VedavoDeduvu): coins that lock for a round of respins under four live jackpots."""

from content.catalogue import BY_KEY
from content.jackpots.link import chip_round_screen
from content.kit import *
from content.reels.symbols import JACKPOTS, Looks, spin
from content.machine.wins.pay_tables import chip_notes, link_notes, pay_table, scatter_note

MACHINE = BY_KEY["VedavoDeduvu"]

# Free spins light the cabinet and the pools' panel.
chip_round_screen(MACHINE, free_look=(("freespin",), ("normal",)))


def coins():
    """Diamond Strike's value coins: ice-blue medals in a silver ring, a diamond over the value. Its coins, and the
    jackpot coins named by their tiers, spin round as a round collects them."""
    looks = Looks(MACHINE)
    for name in ("Special_1", "Special_2", "Special_3", "Special_Rase"):
        looks.valued_coin(f"Socre_%s_{name}", color=(150, 214, 250), rim=SILVER, glyph="💎", moves={"begin": spin()})
    for tier in JACKPOTS:
        looks.symbol(f"Socre_%s_Special_Jackpot_{tier}", sprite(looks.coin(tier)).play("begin", spin()))


coins()

_looks = Looks(MACHINE)
pay_table(MACHINE, link_notes(_looks, grand=True) + chip_notes(_looks), free_spins=[scatter_note(_looks, again=False)])
