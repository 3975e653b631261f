"""Jungle Stomp (RivavAvo): in free spins wilds drop onto the reels and stomp from cell to cell, leaving a wild with
a multiplier of its own in every cell they reach."""

from content.catalogue import BY_KEY
from content.kit import *
from content.kit.colors import *
from content.machine.screen import machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["RivavAvo"]
MULTIPLIERS = (1, 2, 3, 4, 5)

looks = Looks(MACHINE)


def walkers():
    for times in MULTIPLIERS:
        looks.symbol(f"Socre_%s_Wild{times}", looks.wild(GOLD if times > 1 else None, f"WILD ×{times}" if times > 1
                                                          else "WILD"),
                     timelines={"actionframe1": 0.6, "actionframe2": 0.9})
    for times in (None, *MULTIPLIERS[1:]):
        name = f"RivavAvo_Move{times}" if times else "RivavAvo_Move"
        figure = group(particles(effects.trail(f"{name}_trail.plist", GOLD)), icon(MACHINE.wild, 96),
                       label(f"×{times}", 30, GOLD, 80).at(0, -52) if times else None)
        figure.play("actionframe2", motion.bob(0.5, 18, beats=4))
        layout(name, group(figure), {"actionframe2": 2.3, "idleframe": 0})


machine_screen(MACHINE)
with MACHINE.folder():
    walkers()
pay_table(MACHINE, [
    (looks.wild(GOLD, "WILD ×3"), "In free spins wilds drop onto the reels and stomp into the cells beside them: every "
                                  "cell they reach becomes a wild that multiplies its lines by 2 to 4.")])
