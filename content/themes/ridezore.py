"""Ruby Hearts (RidEzore): gems that lock for a round of respins and grow by one multiple whenever new ones
land; hearts fly from every gem to the last win when the round is paid."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import machine_screen
from content.reels import painters
from content.reels.symbols import Looks
from content.machine.wins.pay_tables import link_notes, pay_table, scatter_note

MACHINE = BY_KEY["RidEzore"]
KEY = MACHINE.key

machine_screen(MACHINE)


# The reels' own dark under the round's cover.
HELD = (30, 6, 12)


def gem():
    """The gem that locks over a cell: its amount on the child 1234; it jumps while the round runs ("jump") and
    lights up as the round is paid ("actionframe1"). A locked gem ("buling" as it locks) stands on a plate of the
    covered reel's dark, as large as its cell: the reel under it stops on any symbol through the respins, and a wild's
    plate and caption showed round the gem's foot. The reels' own gems never play "buling" and show none."""
    looks = Looks(MACHINE)
    face, amount = sprite(painters.coin(*looks.cell, RED)), looks.value_label()
    face.play("jump", motion.bob(0.6, 10))
    # A little larger than the cell, which a symbol's picture overreaches by a point.
    plate = sprite(art.box(looks.width + 4, looks.height + 4, HELD, 6), visible=False).set(z=-1)
    plate.play(["buling", "jump", "actionframe1"], motion.shown())
    looks.symbol("Socre_%s_Special_1", face, amount, plate, timelines={"end": 0, "jump": 0.6, "buling": 0.1})


gem()

with MACHINE.folder():
    # The heart that flies from a paid gem to the last win.
    heart = sprite(art.layered(110, 110, art.glow(110, 110, PINK), art.emoji(80, 80, "💖")), blend="add")
    layout(f"Socre_{KEY}_Flyheart", group(heart.play("actionframe", motion.flash(0.5))),
           {"idleframe": 0, "actionframe": 0.5})

_looks = Looks(MACHINE)
pay_table(MACHINE, link_notes(_looks, "gem") + [
    (_looks.bonus(), "A gem that lands in the round is worth one total bet, and each respin that locks new gems raises "
                     "every gem already locked by one more."),
], free_spins=[scatter_note(_looks), (_looks.bonus(), "Gems start rounds in free spins too, and the last free spin may "
                                                      "start one.")])
