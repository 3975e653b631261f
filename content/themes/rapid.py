"""What the twin rapid machines share: the rapid symbols of each side, a bonus and a wild in the side's colour,
and the wild that both sides share."""

from content.kit.colors import *
from content.reels.symbols import Looks


def twin_symbols(machine, yin=TEAL, yang=RED, shared=GOLD):
    looks = Looks(machine)
    looks.symbol("Socre_%s_Bonus", looks.bonus(yin))
    looks.symbol("Socre_%s_Bonus1", looks.bonus(yang))
    looks.symbol("Socre_%s_Wild1", looks.wild(yin, "RAPID"))
    looks.symbol("Socre_%s_Wild2", looks.wild(yang, "RAPID"))
    looks.symbol("Socre_%s_Wild3", looks.wild(shared, "RAPID"))
    return looks
