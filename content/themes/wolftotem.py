"""Wolf Totem (WolfTotem): the gold wolf that every wolf of a free spin turns into, the moon that the wolves howl at
before they turn, and the night that falls over the backdrop through the free spins."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_backdrop, machine_screen
from content.machine.wins.pay_figures import words
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["WolfTotem"]
looks = Looks(MACHINE)
GOLD_WOLF = MACHINE.mascot + "~45"  # The wolf turned to gold (content/kit/paint.py composes it).


def gold_wolf():
    # The best symbol in gold; it flares as it takes a wolf's place ("change").
    face = sprite(looks.pay(0, glyph=GOLD_WOLF)).play("change", motion.pop_in(0, 0.3), motion.pulse(0.8, 1.1, 1))
    looks.symbol("Socre_%s_10", face, timelines={"change": 1.1})


def night():
    width, height = frame_size(MACHINE)
    # The moon over the frame swells and glows while the wolves howl ("howl"), then waits for the next.
    moon = icon("🌕", 90, opacity=0).at(width / 2 - 100, REELS_Y + height / 2 + 22)
    moon.play("howl", motion.pulse(HOWL, 1.25, 2), opacity=[(0, 0), (0.3, 255), (HOWL - 0.3, 255), (HOWL, 0)])
    machine_screen(MACHINE, extras=[moon], timelines={"howl": HOWL})
    # The night of the free spins darkens the backdrop ("night"), and the day comes back after them ("day").
    gloom = sprite(art.box(*art.SCREEN, INK), opacity=0)
    gloom.play("night", motion.fade_in(time=DUSK, to=150)).play("day", motion.fade_out(time=DUSK, opacity=150))
    machine_backdrop(MACHINE, extras=[gloom], timelines={"night": DUSK, "day": DUSK})


HOWL = 2.0
DUSK = 0.8
with MACHINE.folder():
    gold_wolf()
night()
# A free spin's count draw sets how many of the four best symbols, the wolf's kin, stand on the reels.
_, *counts = BASE_ROWS[MACHINE.key]["random_change_symbol_prob"]
MOST = max(count for count, weight in enumerate(counts) if weight > 0)
pay_table(MACHINE, [
    (looks.pay(0, glyph=GOLD_WOLF), f"In free spins up to {words(MOST)} of the four best symbols land, and every one "
                                    "of them turns into the gold wolf before the lines pay."),
])
