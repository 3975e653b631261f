"""Thunder Coins (ViziRirid): coins that lock for a round of respins under four live jackpots."""

from content.catalogue import BY_KEY
from content.jackpots.parts import live_meters
from content.kit import *
from content.machine.screen import machine_screen

MACHINE = BY_KEY["ViziRirid"]

grand, major, minor, mini = live_meters(200, 56)
machine_screen(MACHINE, header=group(row(grand, major, minor, mini, spacing=6), member="jackpotLayer"))
