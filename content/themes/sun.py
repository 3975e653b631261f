"""Sun Chariot (Sun): the three suns that travel the free spins, one a row, the roll that takes one a reel to the
left, and the trail it leaves on the cell behind it."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Sun"]
looks = Looks(MACHINE)
ROLL = 1.8  # The screen rebuilds the sun a reel further left when the roll is done.


def suns():
    # A travelling sun: it glows where it stands and rolls off to the left.
    sun = sprite(looks.wild(GOLD, "SUN"))
    sun.play("idleframe", motion.pulse(1.6, 1.04, 1))
    sun.play("actionframe1", move=[(0, (0, 0)), (ROLL, (-looks.width, 0), "inOut")],
             **motion.fade_out(ROLL * 0.8, ROLL * 0.2))
    looks.symbol("Socre_%s_Wild2", sun, timelines={"idleframe": Timeline(duration=1.6, loop=True), "actionframe1": ROLL})
    # The glow the sun leaves behind as it rolls.
    trail = sprite(art.glow(looks.width, looks.height, ORANGE, 1.4), blend="add")
    trail.play("idleframe", **motion.fade_out(ROLL * 0.5, ROLL * 0.5))
    looks.symbol("Socre_%s_Wild3", trail, timelines={"idleframe": ROLL})


suns()
pay_table(MACHINE, [
    (looks.wild(GOLD, "SUN"), "In free spins three suns stand wild on the last reel, one in each row. After each free "
                              "spin a sun that won stays; the others roll one reel to the left."),
])
