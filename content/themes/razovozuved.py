"""Yin Yang Rapids (RazovoZuved): a ladder of rapid symbols for each side, and a roulette in a side's look."""

from content.catalogue import BY_KEY
from content.kit.colors import *
from content.machine.screen import machine_screen
from content.reels.effects import reel_frame
from content.themes.rapid import (jackpot_panel, roulette, settlement_popups, side_choice, side_looks, twin_pay_table,
                                  twin_symbols)

MACHINE = BY_KEY["RazovoZuved"]
YIN, YANG = PURPLE, SILVER

twin_symbols(MACHINE, YIN, YANG)
# The reels glow in the side's colour through its free spins.
machine_screen(MACHINE, header=jackpot_panel(MACHINE, YIN, YANG, ("❄️", "🔥")), extras=side_looks(MACHINE, (BLUE, RED)),
               timelines={"idleBlueRed": 0.1, "changeBlue": 0.8, "changeRed": 0.8})
COLD, FLAME = "RazovoZuved_tips_cold.png", "RazovoZuved_tips_flame.png"
# The free spins' popup opens after either side's roulette and in the round, so it stands in the machine's own
# colours and shows both sides.
settlement_popups(MACHINE, [(COLD, "❄️", YIN), (FLAME, "🔥", YANG)], both_sides=True)
side_choice(MACHINE, [("YIN", COLD, BLUE, ("THE YIN ROULETTE", "THE YIN JACKPOTS")),
                      ("YANG", FLAME, RED, ("THE YANG ROULETTE", "THE YANG JACKPOTS"))])
# Each side's roulette is its colour through, its rim's band too.
roulette(MACHINE, 1, "THE YIN ROULETTE", BLUE, rim=darker(BLUE, 0.45))
roulette(MACHINE, 2, "THE YANG ROULETTE", RED, rim=darker(RED, 0.45))
with MACHINE.folder():
    reel_frame(f"Socre_{MACHINE.key}_FastRoll")
twin_pay_table(MACHINE)
