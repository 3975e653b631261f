"""Golden Ox (Zivevozo): the gold coins that a bonus symbol throws, the wilds they leave, and the big wild over the
fixed reel of free spins."""

from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.kit import *
from content.machine.wins.pay_figures import most_drawn
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zivevozo"]
looks = Looks(MACHINE)
name_sound("sound_zivevozo_line_effect.mp3", "chime")  # A win line runs through the big wild.


def coins_and_wilds():
    # The wild on the reels is also the coin in flight: a coin's timeline ("change" or "change1", one drawn a coin)
    # hides the wild and spins the coin.
    side = round(looks.height * 0.8)
    spinning = sprite(art.coin(side, side)).play("change", motion.turn(0.6, 720)).play("change1", motion.turn(0.6, -720))
    coin = group(spinning, visible=False).play(["change", "change1"], visible=[(0, True)])
    wild = sprite(looks.wild()).play(["change", "change1"], visible=[(0, False)])
    looks.symbol("Socre_%s_Wild", group(wild, coin), timelines={"change": 2.4, "change1": 2.4})
    tall = looks.tall_wild()
    big = sprite(tall).play("wait", motion.pulse(1.2, 1.03))
    looks.symbol("Score_%s_Big_Wild", big, at=(0, tall.size[1] / 2), timelines={"wait": 1.2})


with MACHINE.folder():
    coins_and_wilds()
pay_table(MACHINE, [
    (looks.bonus(), f"A bonus symbol throws up to {most_drawn(MACHINE, 'rand_change_to_wild_prob')} gold coins: each cell "
                    "that a coin lands on turns wild."),
    (looks.wild(), "In free spins one reel, drawn as they begin, stands wild under a big wild."),
])
