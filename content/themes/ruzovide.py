"""Bamboo Panda Grove (RuzovIde): the tall wilds that stand over the free spins' reels, one look for the even reels and
another for the odd ones."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["RuzovIde"]
looks = Looks(MACHINE)

# The tall wilds have names of their own, which the screen asks for by reel.
looks.standing("Socre_Panda_Wild1", looks.tall_wild(GREEN))
looks.standing("Socre_Panda_Wild2", looks.tall_wild(TEAL))
pay_table(MACHINE, [
    (looks.bonus(), "A bonus symbol gathers the top symbol on a drawn number of cells, which turn wild."),
    (looks.bonus(), "In free spins the bonus symbol may land by itself and turn whole reels into tall wilds."),
])
