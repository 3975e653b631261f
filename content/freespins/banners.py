"""What announces free spins and bonus games on every machine."""

from content.freespins.looks import face_place, look_place
from content.kit import *

MOST_FREE_SPINS = 100

with pack.folder("Common"):
    for count in range(MOST_FREE_SPINS + 1):
        art.words(340, 190, str(count), GOLD, 200).named(f"Orchard_free_{count}.png")

    # On its panel, the machine's look over the spins won; it leaves by itself, as the banners do.
    count = sprite("Orchard_free_10.png", member="freenum", extent=(340, 190), scale=0.8)
    won = face_place(window("YOU WON", spacing=4, body=[look_place(prize("🎰", 150), 0.8), count,
                                                       heading("FREE SPINS", 52, GOLD)]))
    banner("Orchard_FreeSpinNum", None, cls="FreeSpins", hold=1.6, above=[won])
    banner("Orchard_BonusGame", "BONUS GAME", glyph="🎁", color=PURPLE)
    banner("JackpotBonus", "JACKPOT BONUS", glyph="🏆")
