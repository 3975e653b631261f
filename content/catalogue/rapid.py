"""The twin rapid machines: up to nine rapid symbols of one side win a ladder of its jackpots, and three scatters
open a roulette in the look of a side the player chooses."""

from content.kit.colors import *

from .machine import Machine, weights

# Rapid symbols on a spin, from none to nine, by bet step; a step's row never needs a count it locks.
COUNTS = [
    weights(900, 60, 24, 10, 4, 1.2, 0.6, 0, 0, 0),
    weights(900, 60, 24, 10, 4, 1.2, 0.6, 0.2, 0, 0),
    weights(900, 60, 24, 10, 4, 1.2, 0.6, 0.2, 0.1, 0),
    weights(900, 60, 24, 10, 4, 1.2, 0.6, 0.2, 0.1, 0.05),
]


def _counts():
    rows = [[round(weight * 20) for weight in row[1:]] for row in COUNTS]
    return {key: weights(*row) for key, row in zip(
        ("win_jackpot_reward_pro", "win_jackpot_reward_pro_one", "win_jackpot_reward_pro_two",
         "win_jackpot_reward_pro_three"), rows)}


# The upper wheel: free spins, ladder rows, and ladder rows times the lower wheel.
UPPER_KINDS = [0, 1, 0, 2, 0, 1, 0, 1]
UPPER_VALUES = [8, 5, 10, 6, 12, 7, 15, 9]
UPPER_WEIGHTS = weights(30, 12, 25, 6, 15, 3, 8, 1)


def _roulette():
    return {"up_roulette_reward_type": UPPER_KINDS, "up_roulette_reward_num": UPPER_VALUES,
            "up_roulette_reward_prob": UPPER_WEIGHTS, "up_roulette_reward_prob_one": UPPER_WEIGHTS,
            "up_roulette_reward_prob_two": UPPER_WEIGHTS, "up_roulette_reward_prob_three": UPPER_WEIGHTS,
            "bottom_roulette_reward_num": [2, 3, 5, 2, 3, 10],
            "bottom_roulette_reward_prob": weights(40, 25, 10, 15, 8, 2)}


def _features(**more):
    return {**_counts(), **_roulette(),
            "fs_add_jackPot_pro": weights(70, 18, 8, 3, 1),
            "jackpot_type_prob": weights(50, 50),  # Yin, yang.
            "jackpot_icontype_prob": weights(55, 30, 15),  # The side's bonus, the side's wild, the shared wild.
            "mix_bar_symbol_score": [(0, 0, 1, 2, 6, 15)],  # Mixed bars on three to six reels.
            **more}


ROWS = [
    Machine("RazovoZuved", "Yin Yang Rapids", "☯️ 🐉 🏮 🎐 🍵", palette(200, SILVER, 24), wild="🌓", scatter="🌀",
            bonus="🧧", rows=3, reels=6, lines=25, slot_mode=76, jackpot=True, lobby_rank=13, pay_scale=0.83, scene="temple",
            frame="jade", features=_features()),
    Machine("ZivoRivoveVizidAzizo", "Dragon & Tiger", "🐲 🐯 🏯 🥮 🎋", palette(168, GOLD, -20), wild="🀄", scatter="🌕",
            bonus="🧧", rows=3, reels=6, lines=25, slot_mode=76, jackpot=True, lobby_rank=18, pay_scale=0.83, scene="peaks",
            frame="gold", features=_features(mix_jackpot_icontype_prob=weights(70, 20, 10))),
]
