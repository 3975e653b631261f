#include "util/Remainder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

// The draw's cells depend on every remainder being the one `%` gives: the divisors that a draw meets, the
// ones at the ends of the range, and values at the edges of each divisor's multiples.
TEST(Remainder, IsWhatDivisionLeavesForEveryKindOfDivisorAndValue) {
    constexpr std::uint32_t kTop = std::numeric_limits<std::uint32_t>::max();
    for (const std::uint32_t divisor : {1U, 2U, 3U, 7U, 10U, 12U, 13U, 255U, 512U, 4108U, 65537U, 1U << 31,
                                        (1U << 31) + 1, kTop - 1, kTop}) {
        const Remainder remainder(divisor);
        std::uint64_t mixed = divisor;
        for (int i = 0; i < 2000; ++i) {
            mixed = mixed * 6364136223846793005ULL + 1442695040888963407ULL;
            const auto value = static_cast<std::uint32_t>(mixed >> 32);
            ASSERT_EQ(remainder.of(value), value % divisor) << value << " by " << divisor;
        }
        for (const std::uint32_t value : {0U, 1U, divisor - 1, divisor, divisor + 1, kTop - divisor, kTop - 1,
                                          kTop, kTop / divisor * divisor, kTop / divisor * divisor - 1}) {
            ASSERT_EQ(remainder.of(value), value % divisor) << value << " by " << divisor;
        }
    }
}
