"""What a level table returns through its pay lines, worked out from its rows.

It follows the game's draw: a cell is proposed evenly among the symbol types in play, kept with a chance of
12 / (12 + weight) (never, for a negative weight), and otherwise replaced by a pay symbol. What a machine's own
features add is not known here: `./dev rtp` measures that, and the catalogue's `pay_scale` makes room for it.
"""

PAY_SYMBOLS = range(9)
SCATTER, BONUS, WILD = 9, 10, 11

BIG_WILD_MODES = {0, 38, 45, 48, 55, 65, 74}  # Wilds come only as big symbols.
BIG_TOP_MODES = {2, 4, 5}  # So does the best pay symbol.
# The best pay symbol comes only as a big symbol in free spins, and the base game has none: the model, which prices
# the base game's lines, leaves them out.
FREE_SPIN_BIG_TOP_MODES = {58}
FREE_SPINS = {3: 5, 4: 8, 5: 10}  # By the scatters on a line.
FIVE_KIND_SPILL = 1.25  # Completing one line lengthens runs on the lines that cross it.


def _draw_ranges(slot_mode):
    """The types that are proposed, and those that replace them."""
    if slot_mode in BIG_WILD_MODES:
        return range(11), PAY_SYMBOLS
    if slot_mode in BIG_TOP_MODES or slot_mode == 44:
        return range(1, 12), range(1, 9)
    if slot_mode == 35:
        return range(2, 12), range(2, 9)
    return range(12), PAY_SYMBOLS


def _cell_chances(machine, rows, reel):
    """The chance of each symbol type in one cell of a reel."""
    weights = [rows[f"comm_symbol_prob_{9 - symbol}"] for symbol in PAY_SYMBOLS]
    weights += [rows[key][reel] for key in ("comm_scatter_prob", "comm_bonus_prob", "comm_small_wild_prob")]
    proposed, replacements = _draw_ranges(machine.slot_mode)
    chances = [0.0] * 12
    for symbol in proposed:
        kept = 12 / (12 + weights[symbol]) if weights[symbol] >= 0 else 0
        others = [other for other in replacements if other != symbol or weights[symbol] < 0]
        chances[symbol] += kept / len(proposed)
        for other in others:
            chances[other] += (1 - kept) / len(others) / len(proposed)

    # Scheduled scatters and bonuses land on pay symbols.
    for symbol, key in ((SCATTER, "scatter_prob"), (BONUS, "bonus_prob")):
        cycle, *spins = rows[key]
        share = sum(count * n for count, n in enumerate(spins, 1)) / max(cycle, 1) / (machine.rows * machine.reels)
        chances[symbol] += share * sum(chances[:SCATTER])
        chances[:SCATTER] = [chance * (1 - share) for chance in chances[:SCATTER]]

    if machine.slot_mode in BIG_WILD_MODES | BIG_TOP_MODES:
        cycle, _, shown = rows["big_symbol_prob"][reel]
        starts = range(1 - machine.rows, machine.rows - 1)
        covered = shown / cycle * sum(machine.rows - abs(start) for start in starts) / len(starts) / machine.rows
        chances = [chance * (1 - covered) for chance in chances]
        chances[WILD if machine.slot_mode in BIG_WILD_MODES else 0] += covered
    return chances


def line_return(machine, rows):
    """The mean line win of a paid spin and the free spins that it leads to, in total bets."""
    reels = [_cell_chances(machine, rows, reel) for reel in range(machine.reels)]
    per_spin = full_line_pay = 0.0
    for symbol, pays in zip(PAY_SYMBOLS, rows["comm_symbol_score"]):
        run = wilds = 1.0
        for length, chances in enumerate(reels, 1):
            run *= chances[symbol] + chances[WILD]
            wilds *= chances[WILD]
            following = reels[length] if length < machine.reels else [0] * 12
            if length >= 3:
                per_spin += (run - wilds) * (1 - following[symbol] - following[WILD]) * pays[length - 3]
        full_line_pay += reels[0][symbol] / sum(reels[0][:SCATTER]) * pays[machine.reels - 3]

    cycle, completed = rows["five_kind_prob"]
    per_spin += completed / max(cycle, 1) * full_line_pay * FIVE_KIND_SPILL / machine.lines

    cycle, *spins = rows["scatter_prob"]
    free_spins = sum(FREE_SPINS.get(count, 0) * n for count, n in enumerate(spins, 1)) / max(cycle, 1)
    return per_spin / (1 - free_spins)
