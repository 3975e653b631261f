"""Sun Queen (NilequeenNew): the wilds that a bonus symbol sends, the queen's big wild over the fixed reel of free
spins, the sparks it throws and the stone wilds they leave."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_figures import most_drawn
from content.machine.wins.pay_tables import pay_table
from content.reels import painters
from content.reels.symbols import Looks

MACHINE = BY_KEY["NilequeenNew"]
looks = Looks(MACHINE)


def wilds():
    # The wild on the reels is also the one that flies from a bonus symbol: "action" to the left, "action0" to the
    # right, turning as it goes.
    wild = sprite(looks.wild()).play("action", motion.turn(1.1, -360)).play("action0", motion.turn(1.1, 360))
    looks.symbol("Socre_%s_Wild", wild, timelines={"action": 1.4, "action0": 1.4})
    tall = looks.tall_wild()
    big = sprite(tall).play("wait", motion.pulse(1.2, 1.03))
    big.play("actionframe", motion.blink(0.6, 120, 255, 2), motion.pulse(0.6, 1.05, 2))
    looks.symbol("Score_%s_Big_Wild", big, at=(0, tall.size[1] / 2), timelines={"wait": 1.2, "actionframe": 1.2})
    effects.sparkles("nilequeen_xin.plist", GOLD, area=(30, 30), count=30, duration=1.0)
    effects.trail("nilequeen_xin2.plist", CREAM, duration=0.5)
    # A symbol that the sparks reach turns to stone: its own glyph on a wild.
    for stone in (6, 7, 8):
        glyph = MACHINE.pay_glyphs[9 - stone]
        face = painters.emblem(*looks.cell, glyph, lighter(MACHINE.palette.light), "WILD")
        looks.symbol(f"NilequeenNew_Change_{stone}", sprite(face).play("change", motion.pop_in(0, 0.4)),
                     timelines={"change": 0.6})


with MACHINE.folder():
    wilds()
pay_table(MACHINE, [
    (looks.bonus(), f"A bonus symbol sends up to {most_drawn(MACHINE, 'rand_change_to_wild_prob')} wilds to other cells, "
                    "which turn wild."),
    (looks.wild(), "In free spins one reel, drawn as they begin, stands wild under the queen, whose sparks turn the "
                   "three symbols below the best to stone wilds."),
])
