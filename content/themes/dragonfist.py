"""Dragon Fist (Dragonfist): the tall symbols of the best symbol's winning stacks, and the multiplied wilds of free
spins."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import machine_backdrop
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks
from content.kit.looks import tile_colors

MACHINE = BY_KEY["Dragonfist"]
looks = Looks(MACHINE)


def tall_symbols():
    # One tall symbol a stack height, standing on its bottom cell's middle: it rises as it lands.
    for rows in range(2, MACHINE.rows + 1):
        tall = looks.tall_wild(tile_colors(MACHINE.palette)[0], rows, MACHINE.mascot, "")
        face = sprite(tall).play("actionframe2", motion.pop_in(0, 0.3), motion.pulse(1.2, 1.04, 2))
        looks.symbol(f"Score_%s_Big_Symbol{rows}", face, at=(0, (tall.size[1] - looks.height) / 2),
                     timelines={"actionframe2": 1.6})
    for multiplier in (2, 4, 6):
        face = sprite(looks.wild(PINK, caption=f"x{multiplier}")).play("idleframe2", motion.pulse(0.8, 1.06))
        looks.symbol(f"Socre_%s_Wild{multiplier}", face, timelines={"idleframe2": 0.8})


with MACHINE.folder():
    tall_symbols()
# Free spins turn the training hall to its night ("xing2"), and their end back ("xing3").
machine_backdrop(MACHINE, fades=(("xing2",), ("xing3",)))
pay_table(MACHINE, [
    (looks.pay(0), "The best symbol stacked two or more high on a reel stands as one tall symbol when it wins; each "
                   "spin may stack more of it."),
    (looks.wild(), "In free spins every wild on a winning line multiplies it by 2, 4 or 6."),
])
