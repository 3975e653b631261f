"""Lotus Storm (RuzeZirur): a link machine whose rounds are counted by lightning bolts."""

from content.catalogue import BY_KEY
from content.freespins.themed import NUMBERED, banners
from content.kit import *
from content.reels.effects import reel_frame
from content.themes.linkbolts import bolt_machine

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
