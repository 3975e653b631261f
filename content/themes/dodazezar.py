"""Emerald Lock (DodAzezar): reel 1 turns to a column of the lowest pay symbol, more of them lock over the
respins, and the window pays once when the series ends."""

from content.catalogue import BY_KEY
from content.machine.screen import machine_screen

MACHINE = BY_KEY["DodAzezar"]

machine_screen(MACHINE)
