"""What announces free spins and bonus games on every machine."""

from content.kit import *

MOST_FREE_SPINS = 100

with pack.folder("Common"):
    for count in range(MOST_FREE_SPINS + 1):
        art.words(340, 190, str(count), GOLD, 200).named(f"Orchard_free_{count}.png")

    banner("Orchard_FreeSpinNum", "FREE SPINS", cls="FreeSpins", hold=1.6,
           above=[label("YOU WON", 52), sprite("Orchard_free_10.png", member="freenum", extent=(340, 190))])
    banner("Orchard_BonusGame", "BONUS GAME", glyph="🎁", color=PURPLE)
    banner("JackpotBonus", "JACKPOT BONUS", glyph="🏆")
