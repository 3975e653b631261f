"""Stripe Sprint (Varozavo): the tiger that runs from a bonus symbol to the first reel, and the two halves of the big
wild over a free spin's pair of reels."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Varozavo"]
looks = Looks(MACHINE)


def tiger_runner():
    """The bonus symbol is the tiger that runs: it bounds while it runs, and shakes itself where it stops."""
    face = sprite(looks.bonus())
    face.play("actionframe1", motion.bob(0.5, 12, 2))
    face.play("actionframe2", motion.shake(0.5, 10))
    looks.symbol("Socre_%s_Bonus", face, timelines={"actionframe1": 1.0, "actionframe2": 0.5})


def big_wild_halves():
    """The two reels of a pair make one big wild: half 1 stands over the top symbol's reel, half 0 over the other."""
    for half, color in ((1, ORANGE), (0, GOLD)):
        looks.standing(f"Score_%s_Big_Wild_{half}", looks.tall_wild(color))


tiger_runner()
big_wild_halves()
pay_table(MACHINE, [
    (looks.bonus(), "A bonus symbol's tiger runs along its row to the first reel: every cell it passes turns wild."),
    (looks.wild(), "In free spins the two top symbols side by side turn both their reels into one big wild."),
])
