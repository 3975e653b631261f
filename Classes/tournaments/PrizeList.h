#pragma once

#include <array>
#include <cstdint>
#include <string>

/// Splits a prize pool over the seven brackets: places 1, 2, 3, 4-5, 6-10, 11-25 and 26-50.
class PrizeList {
public:
    static constexpr int kBrackets = 7;
    /// The number of places that win; as a 0-based place, the first that does not.
    static constexpr int kPaidPlaces = 50;
    /// What each place of a bracket gets.
    using Amounts = std::array<std::int64_t, kBrackets>;

    static Amounts getPrizeList(std::int64_t pool);
    /// For a 1-based place; 0 and "0" outside the brackets.
    static std::int64_t getReward(std::int64_t pool, int place);
    static std::string getPrizeListName(int place);
    /// The first place of a place's bracket, both 0-based; `kPaidPlaces` below the last.
    static int bracketStart(int place);
};
