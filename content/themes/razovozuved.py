"""Yin Yang Rapids (RazovoZuved): a ladder of rapid symbols for each side, and a roulette in a side's look."""

from content.catalogue import BY_KEY
from content.kit.colors import *
from content.machine.screen import machine_screen
from content.reels.effects import reel_frame
from content.themes.rapid import jackpot_panel, roulette, settlement_popups, side_choice, side_looks, twin_symbols

MACHINE = BY_KEY["RazovoZuved"]
YIN, YANG = PURPLE, SILVER

twin_symbols(MACHINE, YIN, YANG)
# The reels glow in the side's colour through its free spins.
machine_screen(MACHINE, header=jackpot_panel(MACHINE, YIN, YANG, ("❄️", "🔥")), extras=side_looks(MACHINE, (BLUE, RED)),
               timelines={"idleBlueRed": 0.1, "changeBlue": 0.8, "changeRed": 0.8})
COLD, FLAME = "RazovoZuved_tips_cold.png", "RazovoZuved_tips_flame.png"
settlement_popups(MACHINE, [(COLD, "❄️", YIN), (FLAME, "🔥", YANG)])
side_choice(MACHINE, [("YIN", COLD, BLUE, ("THE YIN ROULETTE", "THE YIN JACKPOTS")),
                      ("YANG", FLAME, RED, ("THE YANG ROULETTE", "THE YANG JACKPOTS"))])
roulette(MACHINE, 1, "THE YIN ROULETTE", BLUE)
roulette(MACHINE, 2, "THE YANG ROULETTE", RED)
with MACHINE.folder():
    reel_frame(f"Socre_{MACHINE.key}_FastRoll")
