"""Stone Age Giants (RuzavezaZid): the giant over the first reel in free spins, and the small figures that drop
onto the cells that turn wild."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["RuzavezaZid"]
looks = Looks(MACHINE)
DROP = 1.8  # The cells turn as the figures land.


def figures():
    picture = looks.tall_wild(ORANGE, glyph=MACHINE.wild, caption="WILD")
    giant = sprite(picture)
    giant.play("actionframe", motion.pulse(0.6, 1.06, 2))
    giant.play("actionframe1", motion.pulse(1.2, 1.02, 1))
    looks.symbol("Score_%s_Big_Wild", giant, at=(0, picture.size[1] / 2))
    # A small figure falls onto its cell from above the reels and lands with a bounce.
    small = sprite(art.emoji(round(looks.width * 0.8), round(looks.width * 0.8), MACHINE.wild))
    small.play("xiahua", move=[(0, (looks.width / 2, looks.height * 3), "bounceOut"), (DROP * 0.8, (looks.width / 2, 0))],
               **motion.fade_out(DROP * 0.9, DROP * 0.1))
    looks.symbol("Score_%s_Big_Wild2", small, timelines={"xiahua": DROP})


figures()
pay_table(MACHINE, [
    (looks.tall_wild(ORANGE), "In free spins the giant holds the first reel wild. On each free spin up to three small "
                              "figures drop onto cells of the other reels, one a reel, and those cells turn wild."),
])
