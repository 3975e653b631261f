"""Alien Acres (Zaraz): the UFO that a bonus symbol calls, which hops from cell to cell leaving wilds and flies off."""

from content.bonus.frame import on_machine
from content.kit import *


def flying_ufo(machine):
    """The UFO between two cells: it hovers, and "actionframe3" is its climb out of the window."""
    width, height = machine.cell_size
    beam = sprite(art.glow(width, height, machine.palette.light, 1.2)).at(0, -height * 0.2)
    ufo = icon("🛸", min(width, height) * 0.8)
    ufo.play("actionframe", motion.bob(0.6, 8)).play("actionframe3", motion.pulse(0.6, 1.2))
    layout("Socre_Zaraz_11", group(beam.play("actionframe", motion.pulse(0.6, 1.1)), ufo),
           {"actionframe": Timeline(duration=0.6), "actionframe3": Timeline(duration=0.6)})


with on_machine("Zaraz") as alien_acres:
    flying_ufo(alien_acres)
