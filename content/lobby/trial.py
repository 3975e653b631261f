"""The one-time pass: a day's try of a machine above the player's level, with its picture and time left."""

from content.kit import *
from content.tables.downloads import TRIALS
from content.tables.lobby import TILES

from . import painters

PICTURE = (300, 190)
TRIAL_KEYS = [TILES[place].machine.key for place in TRIALS if place < len(TILES)]

# The server offers these with the trial table; the pack ships them too, for a profile that has not fetched them.
with pack.folder("Common"):
    for place in TRIALS:
        if place < len(TILES):
            machine = TILES[place].machine
            painters.machine_tile(machine, *PICTURE, False).named(f"experience_{machine.key}.png")

size = (640, 600)
play = button(label("DOWNLOAD", 34, width=240, member="m_labContext"), "button", 2, GREEN, (300, 76))
popup("Orchard_OneTimesLevelLayer", cls="one_times_pass_level_layer", title="ONE-TIME PASS", palette=SUNSET, ribbon=ORANGE,
      size=size, spacing=14, body=[
          text("Play this machine free for a day, before your level opens it.", width=520),
          group(sprite(art.frame(PICTURE[0] + 16, PICTURE[1] + 16, GOLD, 20, 5)),
                sprite(f"experience_{TRIAL_KEYS[0]}.png", extent=PICTURE, member="level")),
          row(icon("⏰", 44), label("00:00:00", 40, GOLD, width=220, member="time"), spacing=10),
          gap(0, 80),
      ], extras=[menu(play.at(0, -size[1] / 2 + 64), close_button("button", 1).at(size[0] / 2 - 16, size[1] / 2 - 16),
                      member="menu_btn")])
