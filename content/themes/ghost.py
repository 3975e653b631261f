"""Moonlit Manor (Ghost): the ghost that rises up the bonus reel, and the big wild it leaves there."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Ghost"]
looks = Looks(MACHINE)


def haunting():
    width, height = looks.width, looks.height * MACHINE.rows
    # The big wild stands on the foot of its reel: it fades in over the reel and then breathes.
    tall = looks.tall_wild()
    wild = sprite(tall).play("actionframe", motion.fade_in(0, 0.4), motion.pulse(0.8, 1.04, 2))
    looks.symbol("Score_%s_Big_Wild", wild, at=(0, tall.size[1] / 2))
    # The change rises from the foot of the bonus reel to its top in its two seconds, and fades as it leaves. It
    # comes out of the bonus's crystal ball as a wisp, so that the ball stays in sight under it and is never taken
    # for the wild's ghost.
    ghost = icon(MACHINE.wild, round(width * 0.9))
    ghost.play("idleframe", motion.fade_in(0, 0.6), motion.fade_out(1.5, 0.5),
               move=[(0, (0, width * 0.45), "inOut"), (1.6, (0, height - width * 0.3))])
    mist = sprite(art.glow(round(width * 1.6), round(width * 1.6)), blend="add")
    mist.play("idleframe", motion.fade_in(0, 0.3), motion.fade_out(1.4, 0.6))
    with MACHINE.folder():
        layout(f"{MACHINE.key}Change", group(mist.at(0, height / 2), ghost), {"idleframe": 2.0})


with MACHINE.folder():
    haunting()
pay_table(MACHINE, [
    (looks.bonus(), "A bonus symbol haunts its reel: the reel turns wild for that spin, and stays a big wild through "
                    "the two reward spins that follow."),
    (looks.wild(), "In free spins one reel is wild on every spin."),
])
