"""Roaming Wilds (Rorovur): the bonus symbol that shows the symbol it gathers, and the moving wilds of free spins
with their multipliers."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Rorovur"]
looks = Looks(MACHINE)
MULTIPLIERS = (1, 2, 4, 8)


def gathering_bonus():
    """The bonus symbol, with a corner for the picture of the symbol it gathers."""
    side = round(min(looks.cell) * 0.44)
    looks.symbol("Socre_%s_Bonus", looks.bonus(), looks.badge(tag=204))
    with MACHINE.folder():
        # The picture of each pay symbol, by 9 less its type, as the bonus's corner shows it.
        for rank in range(9):
            art.layered(side, side, art.medal(side, side, MACHINE.palette.dark),
                        (looks.pay(rank, (round(side * 0.8), round(side * 0.8))), 0, 0)).named(f"Rorovur_{9 - rank}.png")


def moving_wilds():
    for multiplier, color in zip(MULTIPLIERS, (None, GREEN, BLUE, PURPLE)):
        looks.symbol(f"Socre_%s_Wild{multiplier}", looks.wild(color, f"WILD x{multiplier}"))


gathering_bonus()
moving_wilds()
pay_table(MACHINE, [
    (looks.bonus(), "A bonus symbol picks a symbol of the reels, gathers more of it and turns them all wild."),
    (looks.wild(), "In free spins two wilds roam to new cells each spin; a wild whose cell wins nothing doubles, "
                   "up to x8."),
])
