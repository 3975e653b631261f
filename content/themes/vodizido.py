"""Dragon Hatchery (Vodizido): the eggs that hatch over stacks of the best symbols, the embers over the reels, and
the screen that holds them."""

from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.kit import *
from content.machine.screen import machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels import painters
from content.reels.symbols import Looks

MACHINE = BY_KEY["Vodizido"]
looks = Looks(MACHINE)
HATCH = 1.2  # The screen shows the symbol under an egg again when it has hatched.
name_sound("sound_vodizido_dan.mp3", "pop")  # The eggs crack open as the reels stop.


def egg():
    # The egg covers its cell, rocks, cracks and is gone before the symbol shows again.
    shell = sprite(painters.tile(*looks.cell, "🥚", lighter(MACHINE.palette.light, 0.3)))
    shell.play("actionframe", motion.shake(0.6, 10), motion.pop_out(0.75, 0.3))
    spark = sprite(art.glow(round(looks.width * 1.4), round(looks.height * 1.4), GOLD), blend="add", opacity=0)
    spark.play("actionframe", motion.flash(0.7, 1), motion.fade_out(1.0, 0.2))
    looks.symbol("Socre_%s_icebreak", shell, spark, timelines={"actionframe": HATCH})


def screen():
    embers = particles(effects.sparkles("Vodizido_embers.plist", ORANGE, area=(900, 120)), member="vodizido_particle")
    machine_screen(MACHINE, extras=[embers.at(0, -300)])


egg()
screen()
pay_table(MACHINE, [
    (painters.tile(*looks.cell, "🥚", lighter(MACHINE.palette.light, 0.3)),
     "Where one of the four best symbols stands in stacks on the middle row, the longest may hatch from eggs: from "
     "three cells when one of them wins, and otherwise from three or, now and then, only from seven."),
    (looks.tall_wild(), "In free spins one reel is wild on every spin."),
])
