"""Lava Peak (RuzereraVeva): the stones of the fire ball, the marks of the volcano's collected cells and the volcano
columns that a full reel stands as."""

from content.catalogue import BY_KEY
from content.kit import *
from content.kit.looks import tile_colors
from content.machine.wins.pay_tables import pay_table
from content.reels import painters
from content.reels.symbols import Looks

MACHINE = BY_KEY["RuzereraVeva"]
looks = Looks(MACHINE)
LAVA = tile_colors(MACHINE.palette)[0]


def fire_ball():
    # A stone glows as the figure throws it up ("actionframe1") and tumbles as it falls ("actionframe").
    stone = sprite(painters.loose(round(looks.width * 0.7), round(looks.height * 0.7), "🪨"))
    stone.play("actionframe", rotation=[(0, 0), (1.2, 540)])
    stone.play("actionframe1", motion.pulse(0.5, 1.3, 1))
    with MACHINE.folder():
        layout("Socre_RuzereraVeva_Stone", group(stone), {"idleframe": 0, "actionframe": 1.2, "actionframe1": 0.5})


def volcano():
    # A collected cell wears a glowing rim.
    rim = sprite(art.frame(looks.width, looks.height, ORANGE)).play("actionframe", motion.pulse(0.6, 1.06, 2))
    with MACHINE.folder():
        layout("Socre_RuzereraVeva_Rim", group(rim), {"idleframe": 0, "actionframe": 0.6})
    # A reel full of volcanoes erupts as one column ("actionframe2"), and stands as lava when the collection ends.
    column = looks.tall_wild(LAVA, glyph="🌋", caption="")
    face = sprite(column).play("actionframe2", scale=[(0, (1, 0.2)), (0.4, (1, 1.05), "backOut"), (0.6, 1)])
    looks.symbol("Score_%s_Big_Wild", face, at=(0, column.size[1] / 2), timelines={"actionframe2": 0.6})
    lava = looks.tall_wild(RED, glyph="🌋", caption="LAVA")
    looks.standing("Score_%s_Big_Wild1", lava)


fire_ball()
volcano()
pay_table(MACHINE, [
    (looks.bonus(), "A fire ball lands and throws stones on the next spin: each cell it hits turns wild."),
    (looks.pay(0), "The volcano fills the first reel and collects volcanoes over three reward spins; each spin that "
                   "brings more gives one more spin, and twelve collected end it. When it ends, the lines pay every "
                   "volcano collected."),
])
