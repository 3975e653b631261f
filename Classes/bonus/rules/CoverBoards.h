#pragma once

#include "bonus/rules/CoverRound.h"

/// The rows of the four-row cover games: their screens deal them, and the return-to-player run plays them.
namespace CoverBoards {

inline constexpr CoverRules::Values kClassicalValues{
    {{0, 1, 1, 1, 2, 2, 7}, {0, 0, 2, 2, 3, 3, 10}, {0, 0, 0, 3, 3, 4, 10}, {0, 0, 0, 0, 5, 6, 11}}};

inline constexpr CoverRules kEgypt{CoverRules::kSteepValues};
inline constexpr CoverRules kNewEgypt{CoverRules::kSteepValues};
inline constexpr CoverRules kJapan{CoverRules::kSteepValues};
inline constexpr CoverRules kFish{CoverRules::kSteepValues};
inline constexpr CoverRules kGorilla{.values = CoverRules::kGentleValues, .countsEveryFail = true};
inline constexpr CoverRules kRiVedidir{.values = CoverRules::kGentleValues, .countsEveryFail = true};
inline constexpr CoverRules kCandy{
    .values = CoverRules::kGentleValues, .countsEveryFail = true, .topCollectsRow = true};
inline constexpr CoverRules kClassical{.values = kClassicalValues, .countsEveryFail = true};

} // namespace CoverBoards
