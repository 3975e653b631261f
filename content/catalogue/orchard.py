"""The machine that ships with the game."""

from content.kit.colors import FOREST

from .machine import Machine

ROWS = [
    Machine("OrchardNew", "Golden Orchard", "🍎 🍇 🍉 🍒 🍋", FOREST, wild="🌳", scatter="🌻", bonus="🧺", slot_mode=76,
            shipped=True),
]
