"""Wool Ball Kittens (WoolBall): the wool balls of the free spins, the copies they send to stay as wilds, and the
wild a ball leaves when it has divided."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_figures import words
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["WoolBall"]
looks = Looks(MACHINE)
# The most balls that a free spin lands, by its level table's draw, which may give none.
BALLS = words(max(count for count, weight in enumerate(BASE_ROWS[MACHINE.key]["rand_change_to_wild_prob"][1:]) if weight))


def copies():
    # A copy drops onto its cell from above, bounces, and stays there as the reels spin under it.
    copy = sprite(looks.wild(GREEN, "STAYS"))
    copy.play("actionframe1", motion.fade_in(0, 0.25),
              move=[(0, (0, looks.height * 1.4), "bounceOut"), (0.6, (0, 0))])
    looks.symbol("Socre_%s_Wild3", copy, timelines={"actionframe1": 1.0})
    # The ball that has divided: unwound, it shows what it sent away.
    looks.symbol("Socre_%s_Wild4", looks.wild(ORANGE, "SPLIT"))


copies()
pay_table(MACHINE, [
    (looks.wild(), f"In free spins up to {BALLS} wool balls land as wilds. A ball that wins nothing divides: two copies "
                   "jump to other cells and stay there as wilds for the free spins that follow."),
    (looks.wild(GREEN, "STAYS"), "A copy that wins doubles its line, and leaves."),
])
