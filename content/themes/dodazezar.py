"""Emerald Lock (DodAzezar): reel 1 turns to a column of the lowest pay symbol, more of them lock over the
respins, and the window pays once when the series ends."""

from content.catalogue import BY_KEY
from content.freespins.themed import banners
from content.jackpots.link import free_spin_glow, free_spin_timelines
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_screen
from content.machine.wins.pay_figures import game_numbers, words
from content.machine.wins.pay_tables import pay_table
from content.reels.effects import reel_frame
from content.reels.symbols import Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["DodAzezar"]
COUNTER_HOLDER_TAG = 109
COUNTS = range(4)
BAR_HEIGHT = 68  # Of the middle bar, whose middle stands a little over the frame's top edge.

FREE_LOOK = ("change_freespin",), ("change_normal",)
machine_screen(MACHINE, behind=[free_spin_glow(MACHINE, *FREE_LOOK)],
               extras=[group(member="RespinBarNode").at(0, REELS_Y + frame_size(MACHINE)[1] / 2 + 24)],
               timelines=free_spin_timelines(*FREE_LOOK))


def lock_symbols():
    """The 9 and the wild that drop onto a locked cell ("lock"), rest there ("lockidleframe") and flash on a
    winning line ("actionframelock"); the reels' own symbols of the same names have these timelines too."""
    looks = Looks(MACHINE)
    drop = {"scale": [(0, 1.6, "in"), (0.35, 0.92, "out"), (0.5, 1.06, "inOut"), (0.7, 1)],
            "opacity": [(0, 0), (0.2, 255)]}
    timelines = {"lock": 0.7, "lockidleframe": 1.0, "actionframelock": 2.0}
    # A dropped lock stands on a plate of the covered reel's own dark, as large as its cell, so that the reel that
    # runs on under it through the respins, whose symbols of this kind shine over its cover, shows no second lock
    # sliding by behind it; a reel locked whole stands still. The reels' own symbols never play "lock" and show none.
    held = (13, 28, 22)
    for name, face in (("Socre_%s_9", looks.pay(0)), ("Socre_%s_Wild", looks.wild())):
        plate = sprite(art.box(*MACHINE.cell_size, held, 6), visible=False).set(z=-1)
        plate.play("lock", motion.shown(), motion.fade_in(0, 0.2)).play("lockidleframe", motion.shown())
        plate.play("actionframelock", motion.shown())
        picture = sprite(face)
        picture.play("lock", drop).play("lockidleframe", motion.pulse(1.0, 1.04))
        picture.play("actionframelock", motion.pulse(2.0, 1.12, 3))
        glow = sprite(art.glow(*MACHINE.cell_size), blend="add", visible=False)
        glow.play("lock", motion.shown(), motion.flash(0.7)).play("lockidleframe", motion.shown(False))
        glow.play("actionframelock", motion.shown(), motion.blink(2.0, 80, 255, 3))
        looks.symbol(name, picture, glow, plate, timelines=timelines)


def series_pictures():
    palette = MACHINE.palette
    with MACHINE.folder():
        # The series' start banner, in the middle of the window; it leaves by itself.
        banner("RespinStart", "EMERALD LOCK", glyph=MACHINE.pay_glyphs[0], color=GREEN,
               body=label("RESPINS LOCK THE SNAKES", 30, CREAM), timeline="auto", hold=1.8, centred=True)
        # The middle bar, whose child 109 holds the counter. It stands in the title's place over the frame, low
        # enough to clear the bar over the screen and short enough to leave the reels' top line in view.
        plate = sprite(art.panel(520, BAR_HEIGHT, palette, 24, 4))
        bar = group(plate, label("RESPINS", 24, CREAM).at(-110, 0), group(tag=COUNTER_HOLDER_TAG).at(120, 0))
        bar.play("start", motion.pop_in(time=0.4)).play("over", motion.pulse(0.3, 1.06), motion.pop_out(0.3))
        layout("Socre_DodAzezar_Middlebar", bar, {"start": 0.4, "over": 0.5})
        # The counter: "a_b" turns the respins left from a to b; "a_a" pops the same count again, as a spin that
        # lands a snake keeps the respins where they were.
        numbers = []
        for count in COUNTS:
            number = label(str(count), 48, GOLD, 90, visible=count == 3)
            number.play("start", motion.shown(count == 3), motion.pop_in(time=0.3))
            for before in COUNTS:
                for after in COUNTS:
                    number.play(f"{before}_{after}", motion.shown(count == after),
                                *((motion.pop_in(time=0.3),) if count == after else ()))
            numbers.append(number)
        steps = {f"{before}_{after}": 0.3 for before in COUNTS for after in COUNTS}
        layout("Socre_DodAzezar_Middlebar2", group(*numbers), {"start": 0.3, **steps})


lock_symbols()
series_pictures()
banners(MACHINE, ("FreeSpinStart", "FreeSpinMore"), (True, False))
with MACHINE.folder():
    reel_frame(f"{MACHINE.key}_Reel_Run")


RULES = "themes/dodazezar/DodAzezarRules.h"
looks = Looks(MACHINE)
respins, locked = game_numbers(RULES, "kRespins")[0], game_numbers(RULES, "kLockedToEnd")[0]
# The reels that a spin stacks, by its level table's count draw, in the base game and in free spins.
_most_stacked = max(count for field in ("random_column_prob", "random_column_free_prob")
                    for count, weight in enumerate(BASE_ROWS[MACHINE.key][field][1:]) if weight)
pay_table(MACHINE, [
    (looks.pay(0), "Now and then the first reel turns into a column of the best symbol, and respins begin: more of it, "
                   "now and then a wild, may drop onto the other reels and stay locked."),
    ("🔒", f"A respin that locks new cells gives its respin back, from {respins}. When they run out, or {locked} cells "
          "are locked, every locked cell counts as the best symbol and the lines pay once."),
    (looks.pay(0), f"Outside the respins the best symbol lands only in stacks, on up to {words(_most_stacked)} reels a "
                   "spin; in free spins a spin's stacks are as often of the second symbol."),
])
