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
]
