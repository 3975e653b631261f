"""Shark Storm (Voziz): the sharks that leap over the reels that turn wild, the big wilds they leave, and the storm
of the free spins: a darker sky, the rain and the swaying kelp."""

import math

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_backdrop, machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels.effects import reel_frame
from content.reels.symbols import Looks

MACHINE = BY_KEY["Voziz"]
looks = Looks(MACHINE)
LEAP = 1.2


def shark():
    # The shark rises from the reel's foot, arcs over it and dives away: its timeline ends with it gone. It keeps
    # within the reels' window, turned any way: where it rose from the foot's very edge, half of it hung over the
    # frame's rail and the bottom bar as it came and went.
    height = looks.height * MACHINE.rows
    size = round(looks.width * 1.1)
    foot = -height / 2 + size * math.sqrt(2) / 2
    fish = icon("🦈", size, visible=False)
    fish.play("actionframe", visible=[(0, True), (LEAP, False)], opacity=[(0, 0), (0.15, 255), (LEAP - 0.2, 255),
                                                                         (LEAP, 0)],
              move=[(0, (0, foot), "out"), (LEAP / 2, (0, height / 6), "in"), (LEAP, (0, foot))],
              rotation=[(0, -30), (LEAP, 40)])
    with MACHINE.folder():
        layout("Score_Voziz_Big_Wild2", group(fish), {"idleframe": 0, "actionframe": LEAP})


def big_wilds():
    # Laid on the reel's lowest cell, they rise over the whole reel ("actionframe2").
    looks.rising("Score_%s_Big_Wild", looks.tall_wild(glyph="🦈"))
    looks.rising("Score_%s_Big_Wild3", looks.tall_wild(TEAL, glyph="🦈", caption="STORM"))


def storm():
    width, height = frame_size(MACHINE)
    kelp = group(icon("🌿", 140).at(-width / 2 - 60, REELS_Y - height / 2 + 40),
                 icon("🌿", 140, scale=(-1, 1)).at(width / 2 + 60, REELS_Y - height / 2 + 40), opacity=160)
    kelp.play("jin", motion.fade_in(time=0.6), motion.bob(1.6, 10, beats=2)).play("chu", motion.fade_in(time=0.6, to=160))
    with MACHINE.folder():
        layout("Voziz_RioFan", group(kelp), {"jin": 1.6, "chu": 0.6})
    # The screen's own "thunder" as the storm comes: lightning over the sky, behind the cabinet.
    lightning = sprite(art.box(*art.SCREEN, WHITE), opacity=0)
    lightning.play("thunder", opacity=[(0, 0), (0.05, 200), (0.2, 0), (0.3, 140), (0.5, 0)])
    machine_screen(MACHINE, behind=[lightning], extras=[nested("Voziz_RioFan", member="rio_fan")],
                   timelines={"xing": 0, "thunder": 0.5})
    gloom = sprite(art.box(*art.SCREEN, INK), opacity=0)
    gloom.play("jin", motion.fade_in(time=0.8, to=140)).play("chu", motion.fade_out(time=0.8, opacity=140))
    machine_backdrop(MACHINE, extras=[gloom], timelines={"jin": 0.8, "chu": 0.8})
    # Rain: thin streaks that fall across the whole sky.
    drop = art.layered(32, 32, art.box(3, 30, WHITE, 1))
    effects.emitter("Voziz_rain.plist", drop, count=160, life=1.4, speed=760, angle=268, spread=2, area=(1400, 40),
                    size=(36, 32), color=lighter(BLUE), additive=False)


shark()
big_wilds()
storm()
pay_table(MACHINE, [
    (looks.bonus(), "A shark tooth calls a shark when the reels stop, one for each tooth on its reel: the reel "
                    "turns into a big wild. A spin that wins free spins calls none. Bonus symbols open no game."),
    (looks.tall_wild(TEAL, glyph="🦈", caption="STORM"), "In free spins up to three sharks leap over drawn reels "
                                                         "instead, on any free spin that wins no more."),
])
with MACHINE.folder():
    reel_frame(f"{MACHINE.key}_Reel_Run")
