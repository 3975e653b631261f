#pragma once

#include "themes/pickboard/PointBoardRules.h"

/// The machine's point board: nine point prizes, two multiplier steps and four extra picks, three picks to
/// start with and no choice; bets of ten million and more are shown in millions.
namespace VovivuzidAriBonusRules {

using PointBoard::PrizeKind;

inline const PointBoard::Rules kBoard{.prizes = {{PrizeKind::Points, 15},
                                                 {PrizeKind::Points, 20},
                                                 {PrizeKind::Points, 25},
                                                 {PrizeKind::Points, 30},
                                                 {PrizeKind::Points, 25},
                                                 {PrizeKind::Points, 40},
                                                 {PrizeKind::Points, 50},
                                                 {PrizeKind::Points, 60},
                                                 {PrizeKind::Points, 80},
                                                 {PrizeKind::Multiplier, 1},
                                                 {PrizeKind::Multiplier, 1},
                                                 {PrizeKind::ExtraPicks, 2},
                                                 {PrizeKind::ExtraPicks, 2},
                                                 {PrizeKind::ExtraPicks, 2},
                                                 {PrizeKind::ExtraPicks, 2}},
                                      .pickChoices = {3},
                                      .betInMillionsAbove = 9'999'999};

} // namespace VovivuzidAriBonusRules
