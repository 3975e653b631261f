"""High Roller Wilds (Zuza): the wilds of each multiplier that free spins show."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zuza"]
looks = Looks(MACHINE)
# Every multiplier a weight row may draw has its wild, 0 and 1 among them.
MULTIPLIERS = range(0, 6)
COLORS = (None, None, GREEN, BLUE, PURPLE, RED)

for multiplier, color in zip(MULTIPLIERS, COLORS):
    looks.symbol(f"Socre_%s_Wild{multiplier}", looks.wild(color, f"WILD x{multiplier}"))
pay_table(MACHINE, [
    (looks.wild(), "In free spins every wild draws a multiplier of up to x5; a line pays times the multipliers of all "
                   "its wilds."),
])
