#pragma once

#include "tables/JackpotType.h"

#include <vector>

/// A board of twelve picks, three of each tier, that is decided in advance: the won tier is the first to show
/// three times, and does so on the last pick.
struct JackpotDeal {
    static constexpr int kItems = 12;

    /// Draws the tier by the level table; while a forced big win is owed, it is the major.
    static JACKPOT_TYPE drawTier();
    /// `picks` is 3 to 9.
    static JackpotDeal deal(JACKPOT_TYPE tier, int picks);
    /// How many items a tree's jackpot game has the player pick: 5 to 9, six the likeliest.
    static int drawPickCount();
    /// A tree's jackpot game: the tier by `drawTier`, picked in `drawPickCount` picks.
    static JackpotDeal drawTreeGame();

    JACKPOT_TYPE tier = JACKPOT_MINI;
    std::vector<JACKPOT_TYPE> picks;    ///< What the player's picks show, in order.
    std::vector<JACKPOT_TYPE> unpicked; ///< What the other items turn out to hide.
};
