"""The pick-board machines: free-spin features over the reels, and a bonus game of hidden prizes on point boards."""

from content.kit.colors import *

from .machine import Machine

ROWS = [
    # Slot mode 63: its pricing reads the listed wild multipliers (the dolphin's x2 to x5) and it draws no big symbols,
    # fixed reels or stacks of its own, which would fight the dolphin's wild reel.
    Machine("Vuvuzedoruzur", "Dolphin Reef", "🐬 🐢 🐙 🐠 🐚", LAGOON, wild="🌊", scatter="🐚", bonus="🫧", rows=4,
            slot_mode=63, bonus_game=True, lobby_rank=None, pay_scale=0.52, scene="sea", frame="gold"),
    Machine("VovivuzidAri", "Outback Bounty", "🦘 🐨 🪃 🦎 🌵", SUNSET, wild="🌞", scatter="🪨", bonus="🥚",
            bonus_game=True, lobby_rank=None, scene="savanna", frame="wood"),
]
