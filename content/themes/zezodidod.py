"""Midnight Claw (Zezodidod): the claw that rips down the bonus reel from the paw print's row, the black wolf that then
stands over the reel, and the scratched wilds of the extra cells."""

from content.catalogue import BY_KEY
from content.kit import *
from content.kit.looks import tile_colors
from content.machine.wins.pay_figures import most_drawn
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zezodidod"]
looks = Looks(MACHINE)
# The most cells beside the paw print's reel that turn wild, by its level table's draws; a draw may give none.
_CELLS, _FREE = (most_drawn(MACHINE, row) for row in ("symbol_change_to_wild_prob", "symbol_freespin_change_to_wild_prob"))
_FREE_CELLS = "" if _FREE == _CELLS else f" ({_FREE} in free spins)"
RIP = 1.2


def bonus_change():
    # "actionframe<row>": three claw marks rip from the paw print's row down the reel; each ends, which the screen
    # waits for, with the marks gone. The layout stands on the reel's lower left corner, where the screen puts it.
    middle = looks.width / 2
    claws = sprite(art.emoji(round(looks.width * 0.9), round(looks.width * 0.9), "🐾"), visible=False)
    timelines = {"idleframe": 0}
    for row in range(MACHINE.rows):
        start = (row + 0.5) * looks.height
        name = f"actionframe{row}"
        claws.play(name, visible=[(0, True), (RIP, False)], move=[(0, (middle, start), "in"), (RIP * 0.8, (middle, 0))],
                   scale=[(0, 0.6), (0.3, 1.3, "backOut"), (RIP, 1)], opacity=[(0, 255), (RIP * 0.8, 255), (RIP, 0)])
        timelines[name] = RIP
    with MACHINE.folder():
        layout("ZezodidodBonusChange", group(claws), timelines)


def wolf():
    # The wolf stands over the whole reel from its lowest cell, and howls ("actionframe").
    tall = looks.tall_wild(tile_colors(MACHINE.palette)[0], glyph="🐺‍🌑")
    face = sprite(tall).play("actionframe", scale=[(0, (1, 0.3)), (0.4, (1, 1.05), "backOut"), (0.7, 1)])
    looks.symbol("Socre_%s_10", face, at=(0, (tall.size[1] - looks.height) / 2), timelines={"actionframe": 0.8})


bonus_change()
wolf()
pay_table(MACHINE, [
    (looks.bonus(), "One paw print stays on the reels and moves to a reel of its own. When the reels stop, that reel "
                    f"turns wild, and so do up to {_CELLS} cells on the other reels{_FREE_CELLS}. In free spins a paw "
                    "print always lands."),
])
