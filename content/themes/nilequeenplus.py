"""Queen of Thunder (NilequeenPlus): the multiplier of each free spin, shown over the reels with a clap of thunder."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["NilequeenPlus"]
looks = Looks(MACHINE)
THUNDER = 1.6


def multiplier():
    side = 260
    with MACHINE.folder():
        for number in range(1, 8):
            art.layered(side, side, art.medal(side, side, PURPLE), art.words(side * 0.8, side * 0.6, f"x{number}", CREAM)
                        ).named(f"NilequeenPlus_font{number}.png")
    # The figure is the sprite tagged 1 inside the node tagged 1, whose picture the screen sets.
    figure = group(sprite("", extent=(side, side), tag=1), tag=1)
    figure.play("thunder", motion.pop_in(0, 0.3), motion.shake(0.6, 6), motion.fade_out(THUNDER - 0.3, 0.3))
    flash = sprite(art.glow(900, 500, CREAM, 2.2), blend="add").play("thunder", motion.flash(0.5, 2))
    with MACHINE.folder():
        layout(f"GameScreen{MACHINE.key}_freespin", group(flash, figure), {"thunder": THUNDER})


multiplier()
pay_table(MACHINE, [
    (looks.wild(), "Every wild doubles the lines it wins on. Outside free spins at most one wild stays; in free spins "
                   "the n-th free spin multiplies its wins by n, up to 7."),
])
