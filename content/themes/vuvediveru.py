"""Olympus Bolts (VuvedIveru): a link machine whose rounds are counted by lightning bolts, whose Major and Grand are
locked below a bet."""

from content.catalogue import BY_KEY
from content.kit import *
from content.reels.effects import reel_frame
from content.themes.linkbolts import BAR_SIZE, bar_y, bolt_machine
from content.machine.wins.pay_figures import game_numbers
from content.machine.wins.pay_tables import big_symbol_free_spins, grand_roads, link_notes, pay_table, tall_wilds
from content.reels.symbols import Looks

OLYMPUS = BY_KEY["VuvedIveru"]
# Olympus Bolts' coins are a temple's marble in a gold ring, a laurel over the value.
MARBLE = (236, 232, 222)
# The screen shows a coin that locks for a round at three quarters of its size, on a plate that hides the cell's arch.
LOCKED_COIN_SCALE = 0.75
# And a stop's tall wilds at three quarters of their art, which is drawn larger so that they cover their cells.
TALL_WILD_SCALE = 0.75
# The big symbol of free spins, on the reels and as a round's big coin, at three quarters of its layout, which is laid
# out that much larger so that it spans the middle reels with its pictures at their own size.
BIG_SYMBOL_SCALE = 0.75
bolt_machine("VuvedIveru", locks=True, bar=group(member="winMoney").at(0, bar_y(OLYMPUS)), bar_size=BAR_SIZE,
             bolts=(("Shandian", 430), ("Shandian1", 230)), coin=(MARBLE, GOLD, "🌿"), pearl=OLYMPUS.wild,
             locked_at=LOCKED_COIN_SCALE, tall_wild_at=TALL_WILD_SCALE, big_at=BIG_SYMBOL_SCALE)
with OLYMPUS.folder():
    reel_frame(f"{OLYMPUS.key}_Reel_Run")

_looks = Looks(OLYMPUS)
_rules = "themes/vuvediveru/VuvedIveruRules.h"
pay_table(OLYMPUS, link_notes(_looks) + [
    # The bet locks lower the coins that land; the full window's GRAND is won at any bet.
    ("🔒", f"{grand_roads(OLYMPUS)}. Below {game_numbers(_rules, 'grandFrom')[0]:,} a GRAND coin is a MAJOR, and "
          f"below a total bet of {game_numbers(_rules, 'majorFrom')[0]:,} a MAJOR or GRAND coin is a MINI."),
    tall_wilds(_looks, _rules),
], free_spins=big_symbol_free_spins(_looks) + [
    (_looks.bonus(), "In free spins a big coin may cover the three middle reels, and the last free spin may start a "
                     "round.")])
