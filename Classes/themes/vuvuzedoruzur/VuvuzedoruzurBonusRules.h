/*
 * Defines the prizes and the pick choices as one constant table, which the bonus game's row takes
 * by address. Being an inline variable, it is a single object with the same address in every
 * source that includes it.
 */
#pragma once

#include "themes/pickboard/PointBoardRules.h"

/// The machine's point board: ten point bubbles, two multiplier steps and three extra picks, behind three
/// turtles that hide 3, 4 and 5 picks.
namespace VuvuzedoruzurBonusRules {

using PointBoard::PrizeKind;

// The largest choice plus all the extra picks comes to 5 + 3 * 2 = 11, fewer than the fifteen
// prizes; weigh that margin before raising a pick count or removing a prize. The value 90 stands
// twice, so points alone do not identify an entry.
inline const PointBoard::Rules kBoard{.prizes = {{PrizeKind::Points, 10},
                                                 {PrizeKind::Points, 20},
                                                 {PrizeKind::Points, 30},
                                                 {PrizeKind::Points, 40},
                                                 {PrizeKind::Points, 50},
                                                 {PrizeKind::Points, 60},
                                                 {PrizeKind::Points, 70},
                                                 {PrizeKind::Points, 80},
                                                 {PrizeKind::Points, 90},
                                                 {PrizeKind::Points, 90},
                                                 {PrizeKind::Multiplier, 1},
                                                 {PrizeKind::Multiplier, 1},
                                                 {PrizeKind::ExtraPicks, 2},
                                                 {PrizeKind::ExtraPicks, 2},
                                                 {PrizeKind::ExtraPicks, 2}},
                                      .pickChoices = {3, 4, 5}};

} // namespace VuvuzedoruzurBonusRules
