"""Thunder Drake (ZiruVidu): the egg that hatches as a bonus symbol calls its reels, and the drake that rises as a
big wild over each of them."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["ZiruVidu"]
looks = Looks(MACHINE)
RISE = 0.5


def drakes():
    egg = sprite(looks.bonus())
    egg.play("actionframe", motion.pulse(0.5, 1.25, 2))
    looks.symbol("Socre_%s_Bonus", egg, timelines={"actionframe": 1.0})
    # The drake rises from the reel's foot: "action0" on the body, the screen's child 135.
    picture = looks.tall_wild(GREEN, glyph="🐉")
    body = sprite(picture)
    body.play("action0", move=[(0, (0, -picture.size[1] / 2)), (RISE, (0, 0), "out")],
              scale=[(0, 0.4), (RISE, 1)], opacity=[(0, 0), (RISE * 0.6, 255)])
    with MACHINE.folder():
        layout("ZiruViduBigWildBody", group(body), {"idleframe": 0, "action0": RISE})
    looks.symbol("Score_%s_Big_Wild", nested("ZiruViduBigWildBody", tag=135), at=(0, picture.size[1] / 2))


drakes()
pay_table(MACHINE, [
    (looks.bonus(), "A dragon egg calls one to three reels. When the reels stop, each of them turns wild from top to "
                    "bottom."),
])
