"""The machine that ships with the game."""

from content.kit.colors import FOREST

from .machine import Machine, weights

ROWS = [
    # Its pay_scale is set by tier 1.0: at 0.609 it returned 1.016, 1.020 and 1.011 over 3,000,000 spins at seeds
    # 661256845, 3080224517 and 2881883067; at 0.597, 0.994, 1.001 and 0.996 at seeds 3807403670, 2885533077 and
    # 1157388817. Its table at 1.0 steps between 0.597 and 0.5985, which read 1.009, 1.012 and 1.003 at the first three.
    Machine("OrchardNew", "Golden Orchard", "🍎 🍇 🍉 🍒 🍋", FOREST, letter_charm="🍃", wild="🐝", scatter="🌻", bonus="🧺", slot_mode=76,
            jackpot=True, lobby_rank=0, pay_scale=0.597, scene="orchard", frame="gold", letters="metal",
            key_art="🌳‍🍎 🍎 🍉 🐝",  # Its tree, where its best symbol alone stood on the tile.
            # An apple on each of its frame's posts, which stand low enough for it to show under the jackpots.
            cabinet={"finial": "apple", "post_drop": 50},
            features={
                "random_one_symbol_num": weights(159, 1),  # No jackpot game, or one.
                "jackpot_rase_prob": weights(640, 260, 90, 10),  # Mini, minor, major, grand.
                "random_change_symbol_prob": weights(25, 45, 25, 5),  # Special wilds in a free spin.
                "random_one_symbol_rase": weights(38, 32, 14, 5, 2, 1, 6, 2),  # x1, 2, 3, 5, 8, 10; +2, +3 spins.
            }),
]
