"""Sleeping Rose (SleepingBeauty): the rose that wakes, the kiss that pulses over its partner, the wilds they leave,
the big wild that rises from the partner's row in free spins, and the castle behind the reels."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["SleepingBeauty"]
looks = Looks(MACHINE)
RISE = 0.6  # The big wild grows out of the partner's row.
BRIAR = 0.8  # The free spins' roses grow in and wither away.


def pairs():
    # The rose wakes.
    rose = sprite(looks.bonus())
    rose.play("actionframe", motion.pulse(0.7, 1.25, 3))
    looks.symbol("Socre_%s_Bonus", rose, timelines={"actionframe": 2.1})
    # The kiss that pulses over the partner; the screen scales it itself.
    looks.symbol("Socre_%s_10", looks.wild(PINK, "KISS"))
    # The wild that the partner becomes, and the one laid over the rose.
    wild = sprite(looks.wild())
    wild.play("actionframe2", motion.pop_in(), motion.pulse(0.5, 1.15, 1))
    looks.symbol("Socre_%s_Wild", wild, timelines={"actionframe2": 0.8})
    looks.symbol("Socre_%s_Wild2", looks.wild(GOLD, "AWAKE"))


def big_wild():
    picture = looks.tall_wild(PINK, glyph=MACHINE.wild)
    tall, cell = picture.size[1], looks.height
    # The body rises out of the partner's row: "action<row>", row 0 the bottom.
    body = sprite(picture)
    timelines = {}
    for row in range(MACHINE.rows):
        name = f"action{row}"
        body.play(name, move=[(0, (0, row * cell - (tall - cell) / 2), "out"), (RISE, (0, 0))],
                  scale=[(0, 0.35), (RISE, 1)], opacity=[(0, 0), (RISE * 0.5, 255)])
        timelines[name] = RISE
    with MACHINE.folder():
        layout("SleepingBeautyBigWildBody", group(body), {"idleframe": 0, **timelines})
    looks.symbol("Score_%s_Big_wild", nested("SleepingBeautyBigWildBody", tag=135), at=(0, (tall - cell) / 2))


def screen():
    # Through free spins a briar of roses grows up both sides of the frame ("freespin") and withers after them
    # ("normal").
    width, height = frame_size(MACHINE)
    briar = group(*(icon("🌹", 56).at(side * (width / 2 + 44), REELS_Y + (row - 1.5) * height / 4)
                    for side in (-1, 1) for row in range(4)), opacity=0)
    briar.play("freespin", motion.pop_in(0, BRIAR))
    briar.play("normal", motion.fade_out(time=BRIAR))
    machine_screen(MACHINE, extras=[briar], timelines={"freespin": BRIAR, "normal": BRIAR})


def backdrop():
    # Roses climb the castle behind the reels.
    with MACHINE.folder():
        thorns = group(*(icon("🌹", 64).at(x, y) for x, y in ((-560, -300), (560, -300), (-600, 260), (600, 260))))
        thorns.play("idleframe", motion.bob(3, 6))
        layout("SleepingBeautyBg", thorns, {"idleframe": Timeline(duration=3, loop=True)})


pairs()
big_wild()
screen()
backdrop()
pay_table(MACHINE, [
    (looks.bonus(), "A rose calls a kiss onto another reel on seven in ten spins that show one. When the reels "
                    "stop, the rose and the kiss both turn wild."),
    (looks.tall_wild(PINK), "In free spins up to three roses come of their own and call their kisses on three in four "
                            "spins: the kiss's whole reel turns wild."),
])
