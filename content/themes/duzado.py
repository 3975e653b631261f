"""Butterfly Meadow (Duzado): the frame of a pair, and the butterflies that fly from the big wild."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels import painters
from content.reels.symbols import REEL_GAP, Looks

MACHINE = BY_KEY["Duzado"]
looks = Looks(MACHINE)


def pair_frame():
    """Two cells wide, from the centre of the left one."""
    width = 2 * looks.width + REEL_GAP
    frame = sprite(art.frame(round(width), round(looks.height), GOLD, 18, 7, halo=10))
    frame.play("actionframe", motion.fade_in(0, 0.2), motion.pulse(1.6, 1.06, 2))
    looks.symbol("DuzadoDoubleFrame", frame, at=((looks.width + REEL_GAP) / 2, 0), timelines={"actionframe": 2.0})


def butterfly():
    face = sprite(painters.tile(*looks.cell, "🦋", PINK))
    face.play("actionframe", motion.bob(0.6, 6, 3))
    looks.symbol("DuzadoButterfly", face, timelines={"actionframe": 1.8})
    with MACHINE.folder():
        dust = art.layered(16, 16, art.box(6, 6, (255, 200, 240), 3, opacity=0.8))
        effects.emitter("hudiefei_xin.plist", dust, count=40, life=0.6, speed=40, angle=0, spread=180,
                        area=(20, 20), size=(12, 4), color=(255, 200, 240), fades=True, additive=True)


def big_wild():
    """The free spins' big wild over its reel, which springs up to its full height as it comes ("wait"), before its
    butterflies fly."""
    picture = looks.tall_wild()
    face = sprite(picture).play("wait", scale=[(0, (1, 0.2), "backOut"), (0.45, (1, 1))])
    looks.symbol("Score_%s_Big_Wild", face, at=(0, picture.size[1] / 2), timelines={"wait": 0.5})


pair_frame()
butterfly()
big_wild()
pay_table(MACHINE, [
    (looks.pay(1), "A butterfly beside a flower in a row: both turn wild."),
    (looks.tall_wild(), "In free spins a reel stands wild, and its butterflies turn every other butterfly wild."),
])
