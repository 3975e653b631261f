"""What announces free spins and bonus games on every machine."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine import painters
from content.machine.screen import NIGHT

MOST_FREE_SPINS = 100

with pack.folder("Common"):
    for count in range(MOST_FREE_SPINS + 1):
        art.words(340, 190, str(count), GOLD, 200).named(f"Orchard_free_{count}.png")

    banner("Orchard_FreeSpinNum", "FREE SPINS", cls="FreeSpins", hold=1.6,
           above=[label("YOU WON", 52), sprite("Orchard_free_10.png", member="freenum", extent=(340, 190))])
    banner("Orchard_BonusGame", "BONUS GAME", glyph="🎁", color=PURPLE)
    banner("JackpotBonus", "JACKPOT BONUS", glyph="🏆")

# The one machine that dresses only its middle reel for free spins.
if machine := BY_KEY.get("Vezuriz"):
    width, height = machine.cell_size
    with machine.folder():
        for name, palette in (("vezuriz_bgbantou.png", machine.palette), ("vezuriz_bgbantou0.png", NIGHT)):
            painters.reel(width, machine.rows * height, palette).named(name)
