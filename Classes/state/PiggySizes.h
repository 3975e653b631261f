// The piggy bank's sizes: one row a break level, for the bank, its popup, its fill and the start-up floor.
#pragma once

#include "util/GlobalConstants.h"

#include <cstdint>
#include <string_view>

struct PiggySize {
    std::string_view productId;
    int tier;                   ///< The store tier that prices it and gives its VIP points.
    std::int64_t capacity;      ///< Full at this.
    std::int64_t restart;       ///< What it holds after a break, and never less at start-up.
    std::int64_t worthItsPrice; ///< Above this, it shows its worth in dollars.
};

/// The level rises at every second break and stops at the last row.
inline constexpr PiggySize kPiggySizes[] = {{g_piggyProductIds[0], 1, 120'000'000, 10'000'000, 15'000'000},
                                            {g_piggyProductIds[1], 2, 240'000'000, 20'000'000, 60'000'000},
                                            {g_piggyProductIds[2], 3, 360'000'000, 30'000'000, 180'000'000}};
