"""Dragon & Tiger (ZivoRivoveVizidAzizo): the dragon's and the tiger's rapid ladders, and their roulette."""

from content.catalogue import BY_KEY
from content.kit.colors import *
from content.machine.screen import machine_screen
from content.themes.rapid import jackpot_panel, settlement_popups, twin_symbols

MACHINE = BY_KEY["ZivoRivoveVizidAzizo"]

twin_symbols(MACHINE, TEAL, ORANGE)
machine_screen(MACHINE, header=jackpot_panel(TEAL, ORANGE))
settlement_popups(MACHINE, [("DragonTiger_wild_DragonEye_0.png", "🐉", TEAL), ("DragonTiger_wild_TigerEye_0.png", "🐯", ORANGE)], two_layouts=True)
