"""Thunder Drake (ZiruVidu): the egg that hatches as a bonus symbol calls its reels, and the drake that rises as a
big wild over each of them."""

from fractions import Fraction

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_figures import words
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["ZiruVidu"]
looks = Looks(MACHINE)
RISE = 0.5


def drakes():
    egg = sprite(looks.bonus())
    egg.play("actionframe", motion.pulse(0.5, 1.25, 2))
    looks.symbol("Socre_%s_Bonus", egg, timelines={"actionframe": 1.0})
    # The drake rises from the reel's foot, "action0" on the body, the screen's child 135, and stands over the reel's
    # own wilds, which show beneath it: it reaches below the foot, so that the caption of the lowest does not.
    picture, (_, rise) = looks.covering_wild(MACHINE.rows, color=GREEN, glyph="🐉")
    body = sprite(picture)
    body.play("action0", move=[(0, (0, -picture.size[1] / 2), "out"), (RISE, (0, 0))],
              scale=[(0, 0.4), (RISE, 1)], opacity=[(0, 0), (RISE * 0.6, 255)])
    with MACHINE.folder():
        layout("ZiruViduBigWildBody", group(body), {"idleframe": 0, "action0": RISE})
    # The screen sets it half a cell below the lowest cell's centre, at the reel's foot.
    looks.symbol("Score_%s_Big_Wild", nested("ZiruViduBigWildBody", tag=135), at=(0, rise + looks.height / 2))


drakes()
# How many reels an egg calls, none among them, and on what share of free spins the rules bring an egg themselves.
_, *CALLED = BASE_ROWS[MACHINE.key]["symbol_change_to_wild_prob"]
TOTAL, _, BROUGHT = BASE_ROWS[MACHINE.key]["random_one_bool_tag"]
SHARE = Fraction(BROUGHT, TOTAL)
pay_table(MACHINE, [
    (looks.bonus(), f"A dragon egg calls up to {words(max(count for count, weight in enumerate(CALLED) if weight))} "
                    "reels. When the reels stop, each of them turns wild from top to bottom."),
    (looks.tall_wild(GREEN, glyph="🐉"), f"In free spins an egg lands by itself on about {words(SHARE.numerator)} "
                                        f"free spins in {words(SHARE.denominator)}, and calls its reels too."),
])
