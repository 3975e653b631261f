"""Machines whose features are games and choices of their own, built on the themed machines' shared pieces."""

from content.kit.colors import *

from .machine import ANY_REEL, Machine, grid, weights

ROWS = [
    # Whole special columns send the witch over the reels, and a bonus grid offers free spins or the bottles.
    Machine("Vovaro", "Witch's Brew", "🧙‍♀️ 🐈‍⬛ 🔮 🍄 🕯️", palette(282, drift=26), "🧹", "🌙", "🧪", slot_mode=2,
            bonus_game=True, **{**grid("3-4-3-4-3"), "lines": 50}, lobby_rank=12, pay_scale=0.66, scene="haunted",
            frame="silver", ornament="stars", tile="arch", letters="neon",
            features={
                "random_change_symbol_prob": weights(12, 18, 70),  # Plain, special, or the type stays.
                "fs_bonus_prob": weights(55, 45),  # A free spin with a whole wild column, or without.
                "rand_change_big_prob": ANY_REEL,  # Its reel.
                "rand_change_to_wild_prob": weights(0, 0, 25, 35, 25, 15),  # Small wilds that the witch leaves.
                "big_symbol_prob": [(100, 0, 0), (100, 30, 10), (100, 0, 0), (100, 30, 10), (100, 0, 0)],
            }),
]
