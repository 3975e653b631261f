"""The link machines: coins that lock for a round of respins, worth a multiple of the bet or a jackpot."""

from content.kit.colors import *

from .machine import Machine, weights

# How many coins a round ends with, when it is planned at its first respin: from the six that start it to the
# full window of fifteen, above fourteen the Grand.
ROUND_TOTALS = weights(0, 0, 0, 0, 0, 0, 300, 250, 180, 120, 70, 40, 20, 10, 6, 4)

ROWS = [
    Machine("ViziRirid", "Thunder Coins", "⚡ 🦅 🐉 🔮 🏺", palette(250, GOLD, -20), wild="🌩️", scatter="🌀", bonus="🪙",
            slot_mode=68, jackpot=True, lobby_rank=32, pay_scale=0.46, scene="space", frame="gold",
            features={
                "random_special_symbol_prob": weights(520, 240, 120, 60, 28, 14, 4, 2, 1),  # Coins on a spin.
                "random_special_symbol_prob_free": weights(60, 20, 10, 5, 3, 2),  # Beside the middle reel's three.
                "random_inrs_special_symbol_prob": ROUND_TOTALS,
                "random_inrs_special_symbol_prob_free": ROUND_TOTALS,
                "random_change_symbol_prob": weights(0, 60, 30, 10),  # Coins a step of a planned round adds.
                # A coin's value less one: 1 to 6 times the bet, then the Mini, Minor, Major and Grand.
                "random_one_symbol_rase": weights(400, 250, 150, 80, 50, 30, 25, 10, 4, 1),
                "random_one_symbol_rase_freespin": weights(360, 250, 160, 90, 55, 35, 30, 12, 5, 1),
                "random_change_big_symbol_prob": weights(88, 12),  # A tall wild, or none.
                "random_big_symbol_length_prob": weights(0, 0, 0, 1),  # Three cells tall.
            }),
    Machine("RorovadArurozav", "Mermaid's Pearls", "🧜 🐚 🦈 🐠 🦀", palette(195, TEAL, -10), wild="🔱", scatter="🌊",
            bonus="🪙", slot_mode=69, jackpot=True, lobby_rank=None, pay_scale=0.46, scene="deep", frame="silver",
            features={
                "random_special_symbol_prob": weights(580, 240, 120, 60, 28, 14, 3, 1),
                "random_special_symbol_prob_free": weights(120, 20, 8, 4, 2, 1),  # Beside the big symbol: six start a round.
                "random_inrs_special_symbol_prob": weights(0, 0, 0, 0, 0, 0, 0, 0, 0, 400, 250, 120, 60, 25, 8, 2),
                "random_inrs_special_symbol_prob_free": weights(0, 0, 50, 30, 15, 4, 1),  # A big coin's round, on reels 0 and 4.
                "random_change_symbol_prob": weights(0, 60, 30, 10),
                "random_one_symbol_rase": weights(400, 250, 150, 80, 50, 30, 10, 4, 1, 0),  # No Grand coin: full reels win it.
                # The free spins' big symbol: a pay symbol mostly, now and then a scatter (three more) or a coin.
                "random_one_symbol_type": weights(4, 6, 8, 10, 12, 14, 16, 18, 20, 2, 1, 0),
                "random_big_one_symbol_rase": weights(0, 30, 25, 20, 15, 10),  # A big coin's multiple, 1 to 5.
                "random_change_big_symbol_prob": weights(85, 15),  # A tall wild, or none.
                "random_big_symbol_length_prob": weights(0, 0, 2, 1),  # Two or three cells tall.
            }),
]
