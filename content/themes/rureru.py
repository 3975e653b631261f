"""Rose & Romeo (Rureru): the frame that lights over each reel of a pair, the two lovers reaching for each other,
and the big wild two reels wide that they become."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import REEL_GAP
from content.machine.wins.pay_tables import pay_table
from content.reels import painters
from content.reels.symbols import Looks

MACHINE = BY_KEY["Rureru"]
looks = Looks(MACHINE)
REACH = 2.0  # The lovers reach for each other before the big wild rises over them.


def lovers():
    # Romeo (type 0) stands on the right reel of a pair and leans left; the rose (type 1) leans right to him.
    # "action<row>" is played on the pair's row.
    for rank, lean in ((0, -1), (1, 1)):
        face = sprite(looks.pay(rank))
        names = [f"action{row}" for row in range(MACHINE.rows)]
        face.play(names, move=[(0, (0, 0), "inOut"), (REACH * 0.6, (lean * looks.width * 0.18, 0), "inOut"),
                               (REACH, (0, 0))],
                  scale=[(0, 1, "inOut"), (REACH * 0.5, 1.12, "inOut"), (REACH, 1)])
        looks.symbol(f"Socre_%s_{9 - rank}", face, timelines={name: REACH for name in names})


def frames():
    # The frame over a reel shows only while a pair lights it.
    width, height = looks.width + 10, looks.height * MACHINE.rows + 10
    frame = sprite(art.frame(width, height, PINK, 18, 6, 8), visible=False, blend="add")
    frame.play("actionframe", motion.shown(), motion.blink(1.8, 120, 255, 3), motion.fade_out(1.8, 0.2))
    with MACHINE.folder():
        layout("ChoseFrameRureru", group(frame), {"actionframe": 2.0})


def big_wild():
    # It stands on the foot of the Romeo reel's left edge and covers both reels of the pair.
    width, height = looks.width * 2 + REEL_GAP, looks.height * MACHINE.rows
    look = MACHINE.look
    picture = painters.tall(width, height, MACHINE.wild, PINK, "WILD", look.frame, MACHINE.palette.light)
    wild = sprite(picture)
    wild.play("actionframe2", motion.fade_in(0, 0.4), motion.pulse(1.6, 1.05, 2))
    hearts = particles(effects.sparkles("Rureru_hearts.plist", PINK, area=(width, height)))
    hearts.play("actionframe", motion.shown(), motion.fade_out(2.2, 0.3))
    looks.symbol("Score_%s_Big_Wild", wild, hearts.set(visible=False), at=(-REEL_GAP / 2, height / 2),
                 timelines={"actionframe2": 2.0})


lovers()
frames()
big_wild()
pay_table(MACHINE, [
    # Rose, the lady of the title, is the second symbol; the rose flower is only a pay symbol.
    (looks.pay(1), "Before the reels stop, Rose and Romeo may fill two neighbouring reels, Rose on the left."),
    (looks.wild(), "Each such pair of reels pays as one wild two reels wide."),
])
