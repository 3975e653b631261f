"""Yin Yang Rapids (RazovoZuved): a ladder of rapid symbols for each side, and a roulette in a side's look."""

from content.catalogue import BY_KEY
from content.kit.colors import *
from content.machine.screen import machine_screen
from content.themes.rapid import jackpot_panel, settlement_popups, twin_symbols

MACHINE = BY_KEY["RazovoZuved"]

twin_symbols(MACHINE, PURPLE, SILVER)
machine_screen(MACHINE, header=jackpot_panel(PURPLE, SILVER))
settlement_popups(MACHINE, [("RazovoZuved_tips_cold.png", "❄️", PURPLE), ("RazovoZuved_tips_flame.png", "🔥", SILVER)])
