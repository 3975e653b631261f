"""Ruby Hearts (RidEzore): gems that lock for a round of respins and grow by one multiple whenever new ones
land; hearts fly from every gem to the last win when the round is paid."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import machine_screen

MACHINE = BY_KEY["RidEzore"]
KEY = MACHINE.key

machine_screen(MACHINE)

with MACHINE.folder():
    # The heart that flies from a paid gem to the last win.
    heart = sprite(art.layered(110, 110, art.glow(110, 110, PINK), art.emoji(80, 80, "💖")), blend="add")
    layout(f"Socre_{KEY}_Flyheart", group(heart.play("actionframe", motion.flash(0.5))),
           {"idleframe": 0, "actionframe": 0.5})
