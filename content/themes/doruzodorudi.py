"""Totem Drums (DoruZodorUdi): the wilds of each multiplier that a winning wild turns into, and the big wild of the
free spins' wild reel with the multiplier that the 7, 8 and 9 on the grid give it."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_figures import game_numbers
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["DoruZodorUdi"]
looks = Looks(MACHINE)
# The multipliers that "random_one_symbol_rase" draws, and those of the big wild (1 plus up to three kinds).
SMALL_MULTIPLIERS = (2, 3, 4)
BIG_MULTIPLIERS = (2, 3, 4)
COLORS = {2: TEAL, 3: ORANGE, 4: PINK}
# A wild second reel that finds all three kinds loses one of them, so its multiplier stops short of the highest.
LOWERED_ON_SECOND, = game_numbers("themes/doruzodorudi/DoruZodorUdiRules.cpp", "kLoweredOnReelOne")


def multiplied_wilds():
    # A winning wild turns into the wild of its multiplier with a beat ("actionframe").
    for multiplier in SMALL_MULTIPLIERS:
        face = sprite(looks.wild(COLORS[multiplier], caption=f"WILD x{multiplier}"))
        face.play("actionframe", motion.pop_in(0, 0.3), motion.pulse(0.6, 1.08, 1))
        looks.symbol(f"Socre_%s_Wild{multiplier}", face, timelines={"actionframe": 0.9})
    # The big wild stands over the wild reel, whose foot cell stays shown beneath it; once its multiplier is known
    # it shows it and drums.
    looks.held_wild("Score_%s_Big_Wild", motions=[motion.pulse(0.8, 1.04)], timelines={"actionframe": 0.8})
    for multiplier in BIG_MULTIPLIERS:
        looks.held_wild(f"Score_%s_Big_Wild_{multiplier}", color=COLORS[multiplier], caption=f"WILD x{multiplier}",
                        motions=[motion.pop_in(0, 0.3), motion.shake(0.6, 4)], timelines={"actionframe": 0.9})


with MACHINE.folder():
    multiplied_wilds()
pay_table(MACHINE, [
    (looks.wild(), "Every wild on a winning line multiplies it by 2, 3 or 4."),
    (looks.wild(PINK, caption="WILD x4"), "In free spins a reel turns wild; it multiplies by 1 plus the kinds of the "
                                          "three best symbols on the reels. On the second reel it multiplies by "
                                          f"{LOWERED_ON_SECOND} at most: where all three show, one of them gives way."),
])
