"""Werewolf Moon (ZadavivaDiz): the moon that rises out of its symbol, and the man who turns into the werewolf
that fills his reel."""

from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.kit import *
from content.machine.wins.pay_figures import words
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["ZadavivaDiz"]
looks = Looks(MACHINE)
TURN = 1.2  # The man's turning, after which the werewolf covers his reel.
name_sound("sound_zadavivadiz_moon.mp3", "boom")  # The rising moon thunders.


def werewolves():
    # The moon opens: it swells and glows.
    moon = sprite(looks.bonus())
    moon.play("actionframe", motion.pulse(0.6, 1.25, 2))
    looks.symbol("Socre_%s_Bonus", moon)
    # A man writhes, then turns: each row has its own timeline, which must end for the werewolf to come.
    man = sprite(looks.pay(0))
    man.play("idleframe", motion.shake(0.8, 6))
    for row in range(MACHINE.rows):
        man.play(f"actionframe{row}", motion.shake(TURN * 0.7, 14), motion.fade_out(TURN * 0.7, TURN * 0.3))
    looks.symbol("Socre_%s_9", man, timelines={f"actionframe{row}": TURN for row in range(MACHINE.rows)})


werewolves()
# How many men a moon may bring, by its count draw; none at times.
_, *MEN = BASE_ROWS[MACHINE.key]["rand_change_to_wild_prob"]
pay_table(MACHINE, [
    (looks.bonus(), f"A moon brings up to {words(max(count for count, weight in enumerate(MEN) if weight))} men onto "
                    "reels without one, except on a spin that wins free spins. When the reels stop, each man turns "
                    "into a werewolf and his whole reel is wild."),
])
# A grown big wild's second form, and the big wilds of the first and the last reel.
for name in ("Score_%s_Big_Wild_1", "Score_%s_Big_Wild_2"):
    looks.standing(name, looks.tall_wild(PINK))
