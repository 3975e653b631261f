"""Crystal Fox (RarovivIra): the big wild that a reel grows when its wild wins, and the free spins' fixed big wild
with the multiplier that the foxes on the reels give it."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["RarovivIra"]
looks = Looks(MACHINE)
# One plus the foxes that "symbol_freespin_change_to_wild_prob" can place.
MULTIPLIERS = range(2, 6)
COLORS = {2: TEAL, 3: BLUE, 4: PURPLE, 5: PINK}


def big_wilds():
    # A reel whose wild won grows its big wild from the foot ("actionframe1").
    grown = looks.tall_wild(lighter(BLUE), glyph="❄️")
    face = sprite(grown).play("actionframe1", scale=[(0, (1, 0.2)), (0.4, (1, 1.06), "backOut"), (0.6, 1)])
    looks.symbol("Score_%s_Big_Wild1", face, at=(0, grown.size[1] / 2), timelines={"actionframe1": 0.8})
    # The fixed big wild shows what the foxes made of it, growing in whole and throbbing. It stands over the reel's
    # wilds, the lowest of which the reel keeps showing under it: fading in, and shaken askew, it let that wild's
    # caption show faintly under its foot.
    throb = {"scale": [(0, 0.6, "backOut"), (0.3, 1), (0.45, 1.06), (0.6, 1), (0.7, 1.03), (0.8, 1)]}
    for multiplier in MULTIPLIERS:
        looks.held_wild(f"Score_%s_Big_Wild{multiplier}", color=COLORS[multiplier], caption=f"WILD x{multiplier}",
                        motions=(throb,), timelines={"actionframe": 0.8})


big_wilds()
pay_table(MACHINE, [
    (looks.wild(), "Outside free spins wilds land on the reels. When the reels stop, every reel whose wild is on a "
                   "winning line turns wild from top to bottom."),
    (looks.pay(0), "In free spins a reel stands wild. Every fox on the reels raises its multiplier by one."),
])
