"""Machines on the generic screen that need nothing but their slot mode."""

from content.kit.colors import BERRY, LAGOON, OCEAN

from .machine import Machine, weights

ROWS = [
    Machine("Candy", "Sugar Tumble", "🍭 🍩 🧁 🍬 🍫 🍪 🍓 🍦 🍡", BERRY, wild="🌈", scatter="🎂", bonus="🍯", slot_mode=9,
            lobby_rank=1, pay_scale=0.6,
            features={"bonus_game_prob": weights(70, 30)}),  # Whether a free spin is given a winning line.
    Machine("Pirates", "Skull Cove", "🦜 ⚓ 🧭 💣 🗡️", OCEAN, wild="🏴‍☠️", scatter="🗺️", bonus="💰", slot_mode=0,
            lobby_rank=2),
    Machine("Eskimo", "Polar Lights", "🐧 🦭 🐺 🦌 🐟", LAGOON, wild="⛄", scatter="❄️", bonus="🧊", slot_mode=1,
            lobby_rank=3),
]
