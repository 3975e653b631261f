"""Fruit Rise (Vovur): the fruit reel beside the reels, and its fruits worth x3, x6 and x8."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine import painters
from content.machine.screen import REELS_Y, frame_size, machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Vovur"]
looks = Looks(MACHINE)
FRUITS = {3: ("🍑", ORANGE), 6: ("🍏", GREEN), 8: ("🫐", PURPLE)}
FRUIT_REEL_SCALE = 0.6  # The fruit reel is one reel of the grid's size, drawn smaller beside it.


def fruit(value):
    glyph, color = FRUITS[value]
    side = round(min(looks.cell) * 0.9)
    mark = round(side * 0.52)
    return art.layered(side, side, art.medal(side, side, color), (art.emoji(mark, mark, glyph), 0, side * 0.1),
                       (art.words(round(side * 0.62), round(side * 0.3), f"x{value}", CREAM), 0, -side * 0.28))


def fruit_reel():
    """The fruit reel's frame: the code lays its clip, strip and fruits inside it, placed by its corner."""
    width, height = looks.width, looks.height * MACHINE.rows
    left = frame_size(MACHINE)[0] / 2 + 10
    scaled = (width * FRUIT_REEL_SCALE, height * FRUIT_REEL_SCALE)
    rim = sprite(art.panel(round(scaled[0] + 20), round(scaled[1] + 20), MACHINE.palette, 14, 4))
    drum = sprite(painters.reel(width, height, MACHINE.palette, MACHINE.look.frame), member="reel_unit5", anchor=(0, 0),
                  scale=FRUIT_REEL_SCALE)
    return [rim.at(left + scaled[0] / 2, REELS_Y), drum.at(left, REELS_Y - scaled[1] / 2)]


for value in FRUITS:
    looks.symbol(f"Vovur_x{value}", fruit(value))
machine_screen(MACHINE, extras=fruit_reel())
pay_table(MACHINE, [
    (fruit(8), "Every winning spin raises the fruit reel: three fruits, each worth x3, x6 or x8, multiply every line win of "
     "the spin by their sum, from x9 to x24."),
])
