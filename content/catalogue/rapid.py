"""The rapid machines: up to nine rapid symbols win a ladder of jackpots. On the twins they take a side, and three
scatters open a roulette in the look of a side the player chooses; on Chili Rapids the wilds are the rapid symbols,
and three scatters open a pepper pick for free spins."""

from content.kit.colors import *
from content.kit.scenery import Peaks

from .machine import Machine, weights

# Rapid symbols on a spin, from none to nine, by bet step; a step's row never needs a count it locks.
COUNTS = [
    weights(900, 60, 24, 10, 4, 1.2, 0.6, 0, 0, 0),
    weights(900, 60, 24, 10, 4, 1.2, 0.6, 0.2, 0, 0),
    weights(900, 60, 24, 10, 4, 1.2, 0.6, 0.2, 0.1, 0),
    weights(900, 60, 24, 10, 4, 1.2, 0.6, 0.2, 0.1, 0.05),
]


COUNT_KEYS = ("win_jackpot_reward_pro", "win_jackpot_reward_pro_one", "win_jackpot_reward_pro_two",
              "win_jackpot_reward_pro_three")


def _counts():
    rows = [[round(weight * 20) for weight in row[1:]] for row in COUNTS]
    return {key: weights(*row) for key, row in zip(COUNT_KEYS, rows)}


def _counts_by_tier(change):
    """The count tables of a machine whose rapid symbols are its wilds, whose luck its rules so take over: every
    count but none lands more often in the better tiers, by `change` of its weight per unit of return."""
    def table(row):
        def at(payout):
            more = max(0.0, 1 + change * (payout - 1.0))
            return weights(round(row[1] * 20), *(round(weight * 20 * more) for weight in row[2:]))
        return at
    return {key: table(row) for key, row in zip(COUNT_KEYS, COUNTS)}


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


# The twins' reels leave room over them for the title above the two ladders.
TWIN_REELS = 390

ROWS = [
    # A river among the mountains of the East: the tortoise of long life and the prayer beads, where Bamboo Shuffle has
    # its panda and tea; a pagoda over the water, not a Greek colonnade.
    Machine("RazovoZuved", "Yin Yang Rapids", "☯️ 🐢‍🪙 🏮 🎐 📿", palette(200, SILVER, 24), letter_charm="🌸", wild="🌓", scatter="🐉~200",
            bonus="🧧", rapid="🎏", rows=3, reels=6, reel_height=TWIN_REELS, lines=25, slot_mode=76, jackpot=True, lobby_rank=4,
            pay_scale=0.66, scene="river", frame="jade", letters="gem", title_finish="gold",
            tile="taiji",  # Its pictures in a garden wall's lobed windows of jade, their faces parted by the sign's S.
            key_art="☯️‍🪷 🐢‍🪙 🎏 📿", features=_features(),
            prop="🏮"),  # Paper lanterns on the cords at its sides, where Dolphin Reef hangs its bunting.
    Machine("ZivoRivoveVizidAzizo", "Dragon & Tiger", "🐲 🐯 🏯 🥮 🎋", palette(168, GOLD, -20), wild="🀄", scatter="🌕",
            bonus="🧧", rapid="🉐", rows=3, reels=6, reel_height=TWIN_REELS, lines=25, slot_mode=76, jackpot=True, lobby_rank=46,
            pay_scale=0.66, scene="peaks", frame="gold", features=_features(mix_jackpot_icontype_prob=weights(70, 20, 10)),
            key_art="🏯 🐲 🐯 🥮 🎋",
            flank="none",  # Its dragon and tiger stand beside the frame before the pagodas, where bunting crossed both.
            scenery=Peaks(landmark="pagoda")),
]

RUVUDARAV_COUNT_CHANGE = 5.0

# Chili Rapids: the wilds are its rapid symbols. In free spins of the scatter pick, two scatters on a line now and then
# (one of the three reels left out) grant the round's spins again.
ROWS.append(
    Machine("RuvudArav", "Chili Rapids", "🌶️ 🌮 🪅 🎸 🌵", palette(8, GOLD, 14), wild="🔥‍🌶️", scatter="🎺", bonus="🫑",
            rows=3, reels=5, lines=30, slot_mode=76, jackpot=True, lobby_rank=9, pay_scale=0.84, scene="plaza",
            frame="wood", ornament="bulbs", tile="shield", letters="candy", face="spartan",
            features={**_counts_by_tier(RUVUDARAV_COUNT_CHANGE), "fs_add_jackPot_pro": weights(70, 18, 8, 3, 1),
                      "mix_bar_symbol_score": [(0, 0, 2, 6, 15)],  # Mixed bars on three to five reels.
                      "fs_show_two_scatter_pro": weights(98, 2), "scatter_show_col": [1, 2, 3]}))
