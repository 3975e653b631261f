"""Olympus Bolts (VuvedIveru): a link machine whose rounds are counted by lightning bolts, whose Major and Grand are
locked below a bet."""

from content.catalogue import BY_KEY
from content.kit import *
from content.reels.effects import reel_frame
from content.themes.linkbolts import BAR_SIZE, bar_y, bolt_machine

OLYMPUS = BY_KEY["VuvedIveru"]
# Olympus Bolts' coins are a temple's marble in a gold ring, a laurel over the value.
MARBLE = (236, 232, 222)
bolt_machine("VuvedIveru", locks=True, bar=group(member="winMoney").at(0, bar_y(OLYMPUS)), bar_size=BAR_SIZE,
             bolts=(("Shandian", 430), ("Shandian1", 230)), coin=(MARBLE, GOLD, "🌿"), pearl=OLYMPUS.wild)
with OLYMPUS.folder():
    reel_frame(f"{OLYMPUS.key}_Reel_Run")
