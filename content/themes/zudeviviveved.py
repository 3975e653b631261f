"""Dragon Throne (ZudevivIvEved): the emperor and the empress, each standing over a whole reel as its wild."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["ZudevivIvEved"]
looks = Looks(MACHINE)
EMPRESS = "👸‍🐉"  # The second figure, the row's wild being the emperor.


def figures():
    # A reel's wild is one of two figures as tall as the reel, standing on its foot; "waiting" is their breath, which goes
    # on for as long as the figure stands over its reel.
    for name, glyph, color in (("Socre_%s_Wild", MACHINE.wild, None), ("Score_%s_Big_Wild", EMPRESS, PINK)):
        tall = looks.tall_wild(color, glyph=glyph)
        face = sprite(tall).play("waiting", motion.pulse(1.2, 1.03, 2))
        looks.symbol(name, face, at=(0, tall.size[1] / 2), timelines={"waiting": Timeline(2.4, loop=True)})


figures()
pay_table(MACHINE, [
    (looks.wild(), "The emperor and the empress may take two reels, which stay wild for a free respin. In free "
                   "spins they stand wild over the first and the last reel. On any other spin no more than one reel "
                   "stays all wild."),
])
