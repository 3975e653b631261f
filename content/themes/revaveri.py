"""Frost Elephant (Revaveri): the ice over the free spins' cells, which breaks when the elephant stamps, and the
screen it shakes."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_figures import most_drawn
from content.machine.wins.pay_tables import pay_table
from content.reels import painters
from content.reels.symbols import Looks

MACHINE = BY_KEY["Revaveri"]
looks = Looks(MACHINE)
BREAK = 1.2  # The ice shatters and is gone before the lines show.


def ice():
    # Laid over a free spin's cell as the reels stop; it lets the symbol under it show through, and breaks away.
    block = sprite(painters.tile(*looks.cell, "🧊", lighter(BLUE, 0.5)), opacity=150)
    block.play("actionframe", motion.shake(0.3, 8), motion.pop_out(0.35, 0.4))
    shards = particles(effects.sparkles("Revaveri_shards.plist", lighter(BLUE, 0.6), area=looks.cell), visible=False)
    shards.play("actionframe", motion.shown(), motion.fade_out(0.9, 0.3))
    looks.symbol("Socre_%s_icebreak", block, shards, timelines={"actionframe": BREAK})


ice()
pay_table(MACHINE, [
    (looks.tall_wild(), "The elephant may stamp a reel wild. It stays wild through up to three respins until the "
                        "spin pays; a last respin that does not pay lines up the first three reels."),
    (painters.tile(*looks.cell, "🧊", lighter(BLUE, 0.5)),
     f"In free spins a reel is wild, and ice covers up to {most_drawn(MACHINE, 'symbol_freespin_change_to_wild_prob')} "
     "cells that all show one symbol."),
])
