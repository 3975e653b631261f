"""Wolf Totem (WolfTotem): the gold wolf that every wolf of a free spin turns into."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["WolfTotem"]
looks = Looks(MACHINE)


def gold_wolf():
    # The best symbol in gold; it flares as it takes a wolf's place ("change").
    face = sprite(looks.pay(0)).play("change", motion.pop_in(0, 0.3), motion.pulse(0.8, 1.1, 1))
    looks.symbol("Socre_%s_10", face, timelines={"change": 1.1})


with MACHINE.folder():
    gold_wolf()
pay_table(MACHINE, [
    (looks.pay(0), "In free spins the number of wolves on the reels is drawn, and every wolf turns into the gold wolf "
                   "before the lines pay."),
])
