#pragma once

#include "bonus/rules/BagRules.h"

/// The bag of the machine's bonus game: nine coins, two multipliers and four extra picks, three picks to
/// start with.
namespace VovivuzidAriBonusRules {

inline const BagRules kBag{.bag = {{15, 1},
                                   {20, 1},
                                   {25, 1},
                                   {30, 1},
                                   {25, 1},
                                   {40, 1},
                                   {50, 1},
                                   {60, 1},
                                   {80, 1},
                                   {1, 0},
                                   {1, 0},
                                   {2, 2},
                                   {2, 2},
                                   {2, 2},
                                   {2, 2}},
                           .coinKind = 1,
                           .multiplierKind = 0,
                           .extraKind = 2,
                           .startingPicks = {3}};

} // namespace VovivuzidAriBonusRules
