#pragma once

#include "bonus/rules/CardDealRound.h"

/// The deals and card values of the card-deal games: their screens deal them, and the return-to-player run
/// plays them.
namespace CardDealBoards {

/// Five deals at most, with the better cards staying in.
inline constexpr CardDealRules::DealTable kShortDeals{{
    {1, 1, 2, 3, 4, 5},
    {0, 1, 2, 3, 4, 5},
    {0, 0, 1, 3, 4, 5},
    {0, 0, 0, 1, 4, 5},
    {0, 0, 0, 0, 0, 5},
    {0, 0, 0, 0, 0, 0},
}};

inline constexpr CardDealRules::DealTable kLongDeals{{
    {1, 1, 2, 3, 4, 5},
    {0, 1, 2, 3, 4, 5},
    {0, 0, 1, 2, 3, 4},
    {0, 0, 0, 1, 2, 3},
    {0, 0, 0, 0, 1, 2},
    {0, 0, 0, 0, 0, 0},
}};

inline constexpr std::array kValuesBeforeAMultiplier{0, 0, 30, 40, 50, 60};
inline constexpr std::array kHighValues{0, 0, 60, 70, 80, 90};

inline constexpr CardDealRules kVuzod{kValuesBeforeAMultiplier, kShortDeals};
inline constexpr CardDealRules kLion{kValuesBeforeAMultiplier, kShortDeals};
inline constexpr CardDealRules kThor{kValuesBeforeAMultiplier, kLongDeals};
inline constexpr CardDealRules kFuror{{0, 0, 30, 60, 90, 150}, kLongDeals};
inline constexpr CardDealRules kMonkey{{0, 0, 40, 50, 60, 70}, kLongDeals};
inline constexpr CardDealRules kZeus{kHighValues, kLongDeals};
inline constexpr CardDealRules kCowgirl{kHighValues, kLongDeals};

} // namespace CardDealBoards
