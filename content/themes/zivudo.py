"""Ember Forge (ZivUdo): the big wild over the fixed reel and the sparks it sends to the cells that turn wild."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["ZivUdo"]
looks = Looks(MACHINE)


def forging_wild():
    # The big wild stands on the foot of the fixed reel and flares ("actionframe") before the sparks fly.
    tall = looks.tall_wild()
    wild = sprite(tall).play("wait", motion.pulse(1.2, 1.03))
    wild.play("actionframe", motion.blink(0.5, 120, 255, 2), motion.pulse(0.5, 1.05, 2))
    looks.symbol("Score_%s_Big_Wild", wild, at=(0, tall.size[1] / 2), timelines={"actionframe": 1.0})
    effects.trail("zivudo_particle.plist", ORANGE, count=90, size=(54, 8))
    looks.symbol("Socre_%s_Wild", sprite(looks.wild()).play("actionframe2", motion.pop_in(0, 0.3)),
                 timelines={"actionframe2": 0.5})


with MACHINE.folder():
    forging_wild()
pay_table(MACHINE, [
    (looks.wild(), "In free spins the fixed reel stands wild under a big wild, which sends sparks to more cells: "
                   "each turns wild as it lands."),
])
