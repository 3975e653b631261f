"""What the pay tables tell of the machines that have no pages of their own: the rules that the outcome feature of
their slot mode draws (Classes/outcome/features/), in its own words. A note is a picture ("wild", "bonus", "top",
"second" or "scatter" for the machine's own symbol, "mystery" for the card that hides a symbol still to be chosen,
or an emoji) and a sentence; a mode whose notes follow its machine's row gives a function of the machine."""

from content.machine.rows import says
from content.tables.levels import BASE_ROWS, SLOT_MODES

from .pay_figures import METER_SPINS, ORDINALS, bonus_game, game_numbers, words


def _meter():
    first, *others = METER_SPINS.items()
    told = [f"the {ORDINALS[first[0] - 1]} burst gives {first[1]} free spins",
            *(f"the {ORDINALS[step - 1]} {spins}" for step, spins in others)]
    return ", ".join(told[:-1]) + " and " + told[-1]


def _multiplier_meter():
    """The meter that a cascade's free spins stand over the reels in place of the free spins' one."""
    bar = "machine/screen/progress/CandyProgressNode.h"
    first, = game_numbers(bar, "kFirstMultiplier")
    steps, = game_numbers(bar, "kSteps")
    return ("🎯", f"In free spins the meter over the reels multiplies every win: ×{first} on a free spin's first win, "
                  f"and one more on each win that falls in after it, up to ×{first + steps - 1}.")


FIXED_WILDS = "Every free spin may add wilds, and each stays in its cell for the rest of the round."
RAISED_SYMBOL = ("Free spins raise one pay symbol in the middle of the reels. For the rest of the round every cell in "
                 "which it has appeared keeps it.")
WILD_REELS = "On some spins whole reels turn wild before they stop."


def _most_frozen(machine):
    """The most cells that a free spin freezes once the first reel has, by its level table's count draw."""
    return _most(machine, "freespin_add_fix_prob")


def _marked_reels(machine):
    """The most reels that a free spin marks for big wilds, spelt: as many as its level table's count draw gives, which
    may be none, or the owed big win's markers."""
    big_win, = game_numbers("outcome/features/BigWildMarkers.cpp", "kBigWinMarkers")
    return words(max(_most(machine, "freespin_special_change_bigwild_prob"), big_win))


def _drawn_reels(machine):
    """The most reels that a free spin marks where the markers come by its level table's count draw alone."""
    return words(_most(machine, "freespin_special_change_bigwild_prob"))


def _single_cells(machine):
    """What the marked spins do to single cells of the other reels: as many turn wild as its level table's count draw
    gives, which may be none."""
    return "may turn" if _least(machine, "symbol_change_to_wild_prob") == 0 else "turn"


def _markers(machine):
    return "wild", (f"In free spins up to {_marked_reels(machine)} reels get a marker that grows into a big wild at "
                    "the stop.")


def _turns_further(machine):
    """What the fixed wild reel does to further cells: they are as many as its level table's count draw gives, which
    may be none."""
    return "may turn" if _least(machine, "rand_change_to_wild_prob") == 0 else "turns"


def _freezes(machine):
    """What a free spin under the first reel's wild does: it freezes as many more cells as its level table's count
    draw gives, which may be none."""
    return "may freeze" if _least(machine, "freespin_add_fix_prob") == 0 else "freezes"


def _fresh_wilds(machine):
    """The most fresh wilds that a spin brings, in the base game or in free spins, by its level table's count draws,
    which may give none."""
    rows = ("symbol_change_to_wild_prob", "symbol_freespin_change_to_wild_prob")
    return words(max(_most(machine, row) for row in rows))


def _least(machine, table):
    """The fewest that its level table's count draw can give."""
    _, *weights = BASE_ROWS[machine.key][table]
    return min(count for count, weight in enumerate(weights) if weight > 0)


def _most(machine, table):
    """The most that its level table's count draw can give."""
    _, *weights = BASE_ROWS[machine.key][table]
    return max(count for count, weight in enumerate(weights) if weight > 0)


def _adds_bonuses(machine):
    """Its free spins add bonus symbols of their own, by its level table."""
    _, *added = BASE_ROWS[machine.key].get("free_spin_bonus_change_big_wild_prob", [0, 1])
    return any(added[1:])


SPREADS = "wild_random_move"


def _held_bonus_reels(machine):
    """The free spins of the rows whose bonus reels turn big wild hold each such reel until it wins, and may add
    bonus symbols of their own."""
    more = "more bonus symbols may land, and " if _adds_bonuses(machine) else ""
    return f" In free spins {more}a reel that one turns wild stays so until it is part of a win."


def bonus_collect(machine):
    """Its bonus symbols pay where its row collects them, and spread wilds where its row says so."""
    bonuses = []
    if says(machine.key, "collectsBonuses"):
        bonuses.append("Every bonus symbol that lands adds a total bet to the meter, and a spin that shows three or "
                       "more pays out all that the meter holds.")
    if says(machine.key, "bonusesSpreadWilds"):
        bonuses.append("Outside free spins a bonus symbol turns wild as the reels stop, and so do up to two of the "
                       "cells beside it.")
    # In the mode whose bonus symbols spread wilds, each row's first wild is drawn on the last reel or the one before.
    start = ("a wild on every row, on the last reel or the one before it" if SLOT_MODES[machine.slot_mode] == SPREADS
             else "a column of wilds on the right")
    return [("wild", f"Free spins start with {start}. A wild that wins stays, and the others move one reel to the "
                     "left."),
            *(("bonus", sentence) for sentence in bonuses)]



def booter_pair(machine):
    """The pair that turns two reels wild is the pay table's first symbol on one of the first two reels and its second
    beyond the middle reel, placed by the spin's draw: the two landing by themselves are plain symbols. Its free spins
    may bring the pair far more often, by its level table."""
    more = " In free spins the pair comes far more often." if _adds_bonuses(machine) else ""
    return [("top", "Now and then a spin places the first symbol of the pay table on one of the first two reels "
                    "and the second on the fourth or fifth: both those reels then turn wild." + more),
            ("second", "Only a pair that a spin places turns reels: the two symbols landing there by themselves "
                       "turn nothing.")]


def rhino_charge(machine):
    """A bonus symbol flips the six best pay symbols; in free spins its level table may place one on a spin without,
    and may turn one wild at the least."""
    _, *placed = BASE_ROWS[machine.key].get("freespin_change_end_line", [0, 1])
    _, *wilds = BASE_ROWS[machine.key].get("symbol_change_to_wild_prob", [0, 1])
    told = "A bonus symbol sends the rhino charging: each of the six best pay symbols flips over, and some land wild."
    if len(placed) > 1 and placed[1]:
        told += " In free spins a spin without a bonus symbol is often given one"
        told += ", and each charge turns one wild at least." if not wilds[0] else "."
    return [("bonus", told)]


PRESENTS = "bonus_choice_play_mode"


def presents(machine):
    """The choice offers the bonus game's present only where a spin of the machine opens a bonus game."""
    told = ("Three bonus symbols on a line open PICK A PRESENT. One present holds 3 RESPINS, which gather sticky "
            "wilds and pay at their end;")
    if bonus_game(machine):
        return [("bonus", f"{told} one EXTRA WILDS on the stopped reels; one the BONUS GAME.")]
    return [("bonus", f"{told} the other EXTRA WILDS on the stopped reels.")]

# By the slot mode that the level table names.
MODE_NOTES = {
    "big_wild": [("wild", "Wilds land only as big wilds, several cells tall, that stand in on every line through "
                          "them.")],
    # The first reel's wilds come only with the luckiest tiers' tables.
    "small_wild": [("wild", "Single wilds land on the reels, each in a cell of its own, and seldom on the first.")],
    "square_symbol": [("top", "The best symbol lands as one big block over several cells and reels, and its cells "
                              "all pay as it.")],
    "down_mode": [("top", "Every win bursts and new symbols fall in, so one spin can win again and again.")],
    "down_porgress_mode": lambda machine: [
        ("top", "Every win bursts and new symbols fall in, so one spin can win again and again."),
        _multiplier_meter() if says(machine.key, "multiplierBar") else
        ("🎯", f"Each burst fills the meter over the reels: in one spin {_meter()}.")],
    "change_to_wild": [("wild", WILD_REELS)],
    "original_change_to_big_wild": [("wild", WILD_REELS)],
    "change_to_big_wild": lambda machine: [("bonus", "Every reel on which a bonus symbol lands turns wild." +
                                            (_held_bonus_reels(machine) if says(machine.key, "bonusReelsTurnBigWild")
                                             else ""))],
    # One reel is drawn for each free spin, and none is kept for the next.
    "change_random_to_big_wild": [("wild", "In free spins one reel, drawn anew each spin, turns wild from top to "
                                           "bottom.")],
    "change_to_small_wild": [("wild", "Some spins place wilds that multiply the wins of the lines through them.")],
    "free_spin_change_wild": [("wild", FIXED_WILDS)],
    "free_spin_change_bigwild": [("top", "In free spins the reels hold only wilds and three-tall blocks of the two "
                                         "best symbols. On some spins the first three reels are crossed, so that "
                                         "their blocks cannot match.")],
    # The symbol that rises is drawn among a few below the best, and the reveal hides it under a card until then.
    "free_spin_fix_symbol": [("mystery", RAISED_SYMBOL)],
    "small_wild_to_multiple": [("wild", "A wild in a win may multiply the win of its line.")],
    # The giant is drawn among all the pay symbols: the best one shown is only one of them.
    "change_to_big_symbol": [("top", "Now and then a giant symbol as wide as three reels lands in the middle: this "
                                     "one or any other of the pay symbols, drawn anew each time.")],
    "wild_change_to_bigwild": [("wild", "Single wilds, at most one to a reel, grow over their whole reels at the "
                                        "stop.")],
    # The wilds come with the bonus symbols' win, as three on a line give it.
    "move_change_to_wild": [("bonus", "Three bonus symbols on a line give every reel a wild with a multiplier of its "
                                      "own.")],
    "move_all_symbol": [("top", "After a win every symbol moves one reel to the right and only the first reel spins "
                                "again, for free, until a spin wins nothing.")],
    "freespin_change_to_bigwild": [("wild", "In free spins single wilds, at most one to a reel, grow over their whole "
                                            "reels at the stop.")],
    # Wilds start the series where the row holds them; elsewhere the best symbol does, outside free spins only.
    "reward_autospin": lambda machine: [
        ("wild", "A first reel full of wilds starts two respins, in which that reel and every further wild stay.")
        if says(machine.key, "heldWildRewardSpins") else
        ("top", "Outside free spins a first reel full of this symbol starts two respins, in which that reel and every "
                "further one of it stay as wilds.")],
    "rotary_bonus": [("scatter", "The first wheel picks free spins or coins, the second how many, and the third adds to them "
                           "or multiplies them.")],
    # A turned cell in a win of the chosen symbol is let go; the others are written again on the next spin.
    "freespin_change_type": [("top", "Free spins choose one of the three best symbols. In each free spin the other "
                                     "two turn into it, and a turned cell that is in no win of it is held for the "
                                     "next spin.")],
    "freespin_fix_first_reel": lambda machine: [(
        ("wild", f"In free spins the first reel is all wild, and a free spin {_freezes(machine)} more cells of the "
                 "other reels as the best symbol, to stay so for the rest of the round.")
        if says(machine.key, "fixedWildFirstReel") else
        ("top", "In free spins the first reel may freeze as the best symbol. From then on each free spin freezes up "
                f"to {words(_most_frozen(machine))} more cells as it, and every best symbol that lands stays in its "
                "cell for the rest of the round."))],
    # The rows that the oxen run along are drawn, one for each bonus symbol, not the bonus symbols' own.
    "move_row_change_to_wild": [("bonus", "Each bonus symbol sends an ox charging along a row, a different row for "
                                          "each, and the oxen leave wilds on some of the cells that they pass.")],
    "freespin_special_change_bigwild": lambda machine: [_markers(machine)],
    "bonus_round_change_to_wild": lambda machine: [("bonus", "A bonus symbol turns a few of the cells beside it wild as "
                                                             "the reels stop."), _markers(machine)],
    "freespin_random_change_to_wild": lambda machine: [
        ("scatter", "In free spins scatters land of themselves, up to "
                    f"{words(_most(machine, 'free_spin_special_symbol_prob'))} a spin, and a free spin that shows one "
                    f"turns {words(_least(machine, 'symbol_change_to_wild_prob'))} to "
                    f"{words(_most(machine, 'symbol_change_to_wild_prob'))} other cells wild as the reels stop.")],
    # The marker is the best symbol where the row says so, and a wild elsewhere.
    "freespin_big_wild_change_wild": lambda machine: [(
        ("top", f"In free spins this symbol lands on up to {_drawn_reels(machine)} reels only, and grows over each into "
                f"a big wild at the stop; single cells on the other reels {_single_cells(machine)} wild.")
        if says(machine.key, "topSymbolMarkers") else
        ("wild", f"In free spins up to {_drawn_reels(machine)} reels get a marker that grows into a big wild at the "
                 f"stop, and single cells on the other reels {_single_cells(machine)} wild."))],
    "bonus_symbol_change_wild": lambda machine: [("bonus", "A bonus symbol turns every one of the three lowest symbols "
                                                           "wild as the reels stop."), _markers(machine)],
    "freespin_move_big_wild": [("wild", "In free spins a big wild enters on the fifth reel and walks one reel to the "
                                        "left each spin, to stay on the first.")],
    # Its free spins keep the best symbol for the last reel, where it grows into a big wild.
    "freespin_end_line_change_big_wild": [("top", "In free spins this symbol lands only on the last reel, now and "
                                                  "then. It fills that reel as a wild, and the fifth and sixth "
                                                  "symbols of the pay table turn wild on the other reels.")],
    "bonus_collect": bonus_collect,
    "wild_random_move": bonus_collect,
    "change_two_big_wild": booter_pair,
    "bonus_change_big_wild": [("bonus", "Every reel with a bonus symbol turns wild. In free spins at most two reels "
                                        "turn, and the second from the left doubles.")],
    "exist_bonus_random_change_wild": [("bonus", "A bonus symbol turns a few cells wild, and in free spins whole "
                                                 "reels.")],
    "big_wild_and_fix_symbol": [("wild", "Wilds land only as big wilds, several cells tall."),
                                ("mystery", RAISED_SYMBOL)],
    "freespin_select_type": [("top", "When the first, third and fifth symbols all show, the meter banks a fifth of "
                                     "the total bet, and at twenty you may take it. For free spins you select one "
                                     "of them: more of it are added, and the other two turn into it.")],
    "random_wild": [("wild", "Now and then wilds land on the first and the last reel together: the same reels then "
                             "play twice more for free, each time with one more wild that a dolphin brings, and "
                             "each pays its wins.")],
    "freespin_fix_big_wild": lambda machine: [("wild", "In free spins one reel is all wild, and at the stop it "
                                                       f"{_turns_further(machine)} further cells wild.")],
    "move_wild_and_big_wild": lambda machine: [
        ("wild", f"A spin may bring up to {_fresh_wilds(machine)} fresh wilds, and a wild that wins nothing moves to a "
                 "new cell for the next spin."),
        ("top", "In free spins a big wild walks one reel to the left each spin, and the fresh wilds keep out of its "
                "way.")],
    "ouside_line_change_big_wild": [("wild", "Small wilds drop into reels that have none, and grow by a cell each spin "
                                             "until they fill the reel or win. The wilds of a reel multiply by their "
                                             "number.")],
    "random_change_to_wild": rhino_charge,
    PRESENTS: presents,
    "small_wild_fs_change_big_wild": [("wild", "In free spins only the feature's own wilds land, and each grows over "
                                               "its whole reel at the stop.")],
}

# The free spins of those whose scatters do not simply start them, by slot mode.
MODE_FREE_SPINS = {
    "rotary_bonus": [("scatter", "Three scatters on a line start the three wheels in place of free spins. The first "
                                 "wheel may land on free spins.")],
    "random_wild": [("scatter", "Three scatters on a line start free spins with a wild on the first reel, on a new row "
                                "each spin. They last until it has been in three wins, as the button counts down; "
                                "the dolphins' replays count as one.")],
}

# The link machines' scatters, where they offer the round in place of the free spins that they win.
CHOICE_OF_ROUND = ("Three or more scatters on a line offer a choice: {} free spins, or a round of link respins with the "
                   "coins on the reels.")
LINK_MODES = {"special_symbol_hight_light", "jackpot_lock_it_link", "jackpot_lightning_lock",
              "special_symbol_hight_light_merge"}
