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
    # Every base-game wild is a coin for the tree; from fifty coins the tree may start its jackpot game, and in
    # free spins it drops coins that turn cells wild.
    Machine("ZozoVore", "Coin Tree Fortune", "🐲 🧧 🏮 🎐 🍊", palette(8, GOLD, 10), "🪙", "🌸", "🎁", slot_mode=76,
            jackpot=True, lobby_rank=None, pay_scale=0.6, scene="festival", frame="gold", ornament="bulbs",
            tile="circle", letters="gem",
            features={
                "random_one_symbol_num": weights(90, 10),  # From fifty coins: no jackpot game, or one.
                "random_change_symbol_prob": weights(15, 25, 25, 20, 10, 5),  # Coins the tree drops in a free spin.
                "jackpot_rase_prob": weights(640, 260, 90, 10),  # Mini, minor, major, grand.
            }),
    # In free spins wilds drop and stomp into the cells beside them, each a wild with a multiplier of its own.
    Machine("RivavAvo", "Jungle Stomp", "🦍 🐆 🦜 🍌 🥥", palette(118, GOLD, -16), "🐾", "🌋", "🥁", slot_mode=63,
            lobby_rank=None, pay_scale=0.72, scene="jungle", frame="wood", ornament="gems", tile="hexagon",
            features={
                "symbol_change_to_wild_prob": weights(55, 40, 5),  # Wilds dropped in a free spin.
                "freespin_wild_continue_move": weights(35, 50, 15),  # The most steps of a walk.
                "random_symbol_mulitip": weights(0, 0, 85, 13, 2),  # A walk cell's multiplier, 2 to 4.
            }),
]
