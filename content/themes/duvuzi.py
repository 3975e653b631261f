"""Stone Gaze (Duvuzi): the backdrop that darkens for free spins, the big wild held over a column through free spins,
and the rules shown beside the pay table."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import machine_backdrop
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Duvuzi"]
looks = Looks(MACHINE)

machine_backdrop(MACHINE, timelines={"freespin": 0, "normal": 0})
looks.held_wild("Score_%s_Big_Wild")
pay_table(MACHINE, [
    (looks.bonus(), "A bonus symbol turns a wild on each of a few reels to stone: those reels become big wilds."),
    (looks.pay(2), "In free spins one reel stands as a big wild through the round, and every statue turns wild."),
])
