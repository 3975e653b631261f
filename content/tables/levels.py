"""The level table of every machine in every payout tier.

A machine's pays are the same in all tiers, since the player can read them and the game takes them only once.
The tiers differ in `luck`: how often wilds and the better symbols land. It is solved for each tier's return.
"""

import re
from pathlib import Path

from content.catalogue import MACHINES
from content.kit.pack import forked_map
from content.machine.rows import says

from .cells import nice, ship_table
from .line_model import BIG_TOP_MODES, BIG_WILD_MODES, FREE_SPIN_BIG_TOP_MODES, line_return

TIERS = {"": 0.95, "_2p0": 2.0, "_0p5": 0.5, "_0p85": 0.85, "_1p0": 1.0, "_1p2": 1.2, "_1p5": 1.5}
BASE_LUCK = 0.5
FULL_LUCK = 0.8  # From here on, the later reels keep every wild that is proposed.
BONUS_GAME_RETURN = 0.12  # What a bonus game is expected to give back, in total bets a spin.

# The shape of the pay table, for runs of three to six; the best symbol first.
PAY_SHAPE = [(50, 200, 750, 2000), (40, 125, 400, 1000), (30, 100, 300, 750), (25, 75, 200, 500), (20, 60, 150, 400),
             (12, 35, 100, 250), (10, 30, 80, 200), (8, 25, 60, 150), (6, 20, 50, 120)]
WILD_SHAPE = (60, 250, 1000, 3000)
RARITY = [14, 9, 6, 4, 2, 1, 0, 0, 0]  # The weights of the pay symbols at the base luck; heavier is rarer.
NEVER = -1

# The game's own list of names, so that the two cannot drift apart.
SLOT_MODES = re.findall(r'^    "(\w+)",$', (Path(__file__).parents[2] / "Classes/tables/SlotModeTexts.h").read_text(), re.M)


def _pay(value):
    return max(1, round(value)) if value < 20 else 5 * round(value / 5) if value < 100 else nice(value)


def _pay_rows(machine, scale):
    def pays(shape, runs=machine.reels - 2):
        return tuple(_pay(pay * scale) for pay in shape[:runs])

    # Where the best symbol pays from two of a kind, the game reads each of its pays for one symbol fewer: it
    # needs one more, for a run over every reel.
    best_runs = machine.reels - 1 if says(machine.key, "topSymbolPaysPairs") else machine.reels - 2
    assert best_runs <= len(PAY_SHAPE[0]), f"{machine.key} has more runs than its best symbol can pay"
    nothing = (0,) * (machine.reels - 2)
    return {
        "comm_symbol_score": [pays(PAY_SHAPE[0], best_runs), *(pays(shape) for shape in PAY_SHAPE[1:])],
        "spec_symbol_score": [nothing, nothing, pays(WILD_SHAPE)],
        "spec_add_symbol_score": [pays(shape)[:3] for shape in PAY_SHAPE[1:4]],
    }


def _luck_rows(machine, luck):
    """The rows that change with the tier. Each reel steps at a luck of its own, which makes the steps small."""
    def stepped(value, reel):
        return int(value + reel / machine.reels)

    wild_chance = 0.002 + 0.082 * min(1.0, luck / FULL_LUCK)
    big_share = {**dict.fromkeys(BIG_WILD_MODES, 0.2), **dict.fromkeys(BIG_TOP_MODES, 0.3),
                 **dict.fromkeys(FREE_SPIN_BIG_TOP_MODES, 0.2)}.get(machine.slot_mode, 0)
    rows = {
        "comm_small_wild_prob": [max(0, stepped(1 / wild_chance - 12, reel)) if reel else NEVER
                                 for reel in range(machine.reels)],
        "big_symbol_prob": [(100, 30 if big_share else 0, stepped(100 * big_share * luck, reel))
                            for reel in range(machine.reels)],
    }
    # Only the luckiest tiers have wilds on the first reel.
    excess = max(0.0, luck - FULL_LUCK) / (1 - FULL_LUCK)
    if excess:
        rows["comm_small_wild_prob"][0] = max(0, round(12 / (excess + 0.01) - 12))
    if machine.slot_mode in BIG_WILD_MODES:
        rows["big_symbol_prob"][0] = (100, 0, round(10 * excess))
    for symbol, rarity in enumerate(RARITY):
        rows[f"comm_symbol_prob_{9 - symbol}"] = int(rarity * 2 * (1 - luck) + symbol / 9)
    return rows


def _fixed_rows(machine):
    """Every row that would otherwise keep the values of the machine played before."""
    reels = machine.reels
    return {
        "level_idx": machine.key,
        "matarix_mode": machine.matrix_mode,
        "slot_mode": SLOT_MODES[machine.slot_mode],
        "game_ui_name": machine.screen_layout,
        "line_num": machine.lines,
        # Scatters and bonuses come by schedule only: a cycle of spins, and how many of them get one to five.
        "comm_scatter_prob": [NEVER] * reels,
        "comm_bonus_prob": [NEVER] * reels,
        "scatter_prob": [240, 48, 20, 3, 1, 0],
        "bonus_prob": [240, 40, 16, 2, 0, 0] if machine.bonus_game else [240, 0, 0, 0, 0, 0],
        "scatter_show_col": list(range(reels)),
        "invalid_scatter_prob": [24] * reels,
        "invalid_bonus_prob": [24 if machine.bonus_game else NEVER] * reels,
        "five_kind_prob": [120, 1],
        "square_symbol_prob": [100, 0, 0, 0],
        "change_to_wild_prob": [100, 0, 0, 0],
        "change_to_multi_wild_prob": [100, 0, 0, 0],
        "rand_wild_multi_prob": [100, 100, 0, 0, 0, 0],
    }


def level_rows(machine, luck, scale, features):
    return {**_fixed_rows(machine), **_pay_rows(machine, scale), **_luck_rows(machine, luck), **features}


def _solve(function, target, low, high):
    """Where a rising function comes nearest to the target."""
    for _ in range(10):
        middle = (low + high) / 2
        low, high = (middle, high) if function(middle) < target else (low, middle)
    return min(low, high, key=lambda value: abs(function(value) - target))


def tier_tables(machine):
    """The rows of each tier, by the suffix of its file."""
    def features_at(payout):
        return {key: row(payout) if callable(row) else row for key, row in machine.features.items()}

    def target(payout):
        scale = machine.pay_scale(payout) if callable(machine.pay_scale) else machine.pay_scale
        return (payout - (BONUS_GAME_RETURN if machine.bonus_game else 0)) * scale

    def result(payout, luck, scale):
        return line_return(machine, level_rows(machine, luck, scale, features_at(payout)))

    base = TIERS[""]
    scale = target(base) / result(base, BASE_LUCK, 10) * 10
    tables = {}
    for suffix, payout in TIERS.items():
        luck = _solve(lambda value: result(payout, value, scale), target(payout), 0.0, 1.0)
        tables[suffix] = level_rows(machine, luck, scale, features_at(payout))
    return tables


BASE_ROWS = {}  # By level key.

# Solving takes a few seconds of the pack's making, so the machines are solved side by side.
for _machine, _tables in zip(MACHINES, forked_map(tier_tables, MACHINES)):
    for _suffix, _rows in _tables.items():
        BASE_ROWS.setdefault(_machine.key, _rows)
        _name = f"Orchard_Cvs_Config_{_machine.key}{_suffix}"
        ship_table(_name, _rows.items())
        if _machine.change_reel is not None:
            ship_table(f"{_name}_ChangeReel", {**_rows, **_machine.change_reel}.items())
