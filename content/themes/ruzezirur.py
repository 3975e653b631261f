"""Lotus Storm (RuzeZirur): a link machine whose rounds are counted by lightning bolts."""

from content.catalogue import BY_KEY
from content.freespins.themed import NUMBERED, banners
from content.kit import *
from content.reels.effects import reel_frame
from content.themes.linkbolts import bolt_machine
from content.machine.wins.pay_tables import big_symbol_free_spins, link_notes, pay_table, tall_wilds
from content.reels.symbols import Looks

LOTUS = BY_KEY["RuzeZirur"]
# Lotus Storm's round's bars stand where its pools are, which give way; its free spins' bar stands over its title,
# between the pools, which stay in view. Its coins are jade, a lotus over the value; its free spins light its cabinet
# and its pools.
bolt_machine("RuzeZirur", locks=False, bar=group(member="winMoney"), bar_size=None,
             bolts=(("Shandian", 300), ("Shandian1", 130)), coin=((46, 160, 112), GOLD, "🪷"), pearl="⚡‍🪷",
             free_look=True)
banners(LOTUS, NUMBERED, (True, True))
with LOTUS.folder():
    reel_frame("RuzeZirur_Reel_Run")

_looks = Looks(LOTUS)
pay_table(LOTUS, link_notes(_looks) + [
    (_looks.bonus(), "In free spins a big coin may cover the three middle reels, and the last free spin may start a "
                     "round. A full window wins the GRAND, and every jackpot can be won at every bet."),
    tall_wilds(_looks, "themes/ruzezirur/RuzeZirurRules.h"),
], free_spins=big_symbol_free_spins(_looks))
