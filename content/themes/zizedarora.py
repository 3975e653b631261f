"""Tiger Dawn (ZizedArora): reels of the best symbol that turn into big wilds, and the fixed wild reel of its free
spins."""

from content.catalogue import BY_KEY
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["ZizedArora"]
looks = Looks(MACHINE)

pay_table(MACHINE, [
    (looks.pay(0), "The best symbol lands in stacks. A reel that shows nothing else turns into a big wild when the "
                   "reels stop."),
    (looks.wild(), "In free spins those reels are broken up, and one reel is wild on every free spin instead."),
])
