#pragma once

#include "bonus/rules/BagRules.h"

/// The bag of the machine's bonus game: nine coins, two multipliers and three extra picks, three to five
/// picks to start with.
namespace VuvuzedoruzurBonusRules {

inline const BagRules kBag{.bag = {{10, 0},
                                   {20, 0},
                                   {30, 0},
                                   {40, 0},
                                   {50, 0},
                                   {60, 0},
                                   {70, 0},
                                   {80, 0},
                                   {90, 0},
                                   {90, 0},
                                   {1, 1},
                                   {1, 1},
                                   {2, 2},
                                   {2, 2},
                                   {2, 2}},
                           .coinKind = 0,
                           .multiplierKind = 1,
                           .extraKind = 2,
                           .startingPicks = {3, 4, 5}};

} // namespace VuvuzedoruzurBonusRules
