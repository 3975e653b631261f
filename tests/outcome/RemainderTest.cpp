#include "util/Remainder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// The draw's cells depend on every remainder being the one `%` gives, and on a span of values holding
// exactly those that leave its remainder (the first, one past it, the middle one and the last): the
// divisors that a draw meets, the ones at the ends of the range, and values at the edges of each
// divisor's multiples.
TEST(Remainder, IsWhatDivisionLeavesForEveryKindOfDivisorAndValue) {
    constexpr std::uint32_t kTop = std::numeric_limits<std::uint32_t>::max();
    for (const std::uint32_t divisor : {1U, 2U, 3U, 7U, 8U, 9U, 10U, 12U, 13U, 255U, 512U, 4108U, 65537U,
                                        1U << 31, (1U << 31) + 1, kTop - 1, kTop}) {
        const Remainder remainder(divisor);
        std::vector<std::pair<std::uint32_t, Remainder::Span>> spans;
        for (const std::uint32_t left : {0U, 1U, divisor / 2, divisor - 1}) {
            if (left < divisor) {
                spans.emplace_back(left, remainder.valuesLeaving(left));
            }
        }
        const auto check = [&](std::uint32_t value) {
            ASSERT_EQ(remainder.of(value), value % divisor) << value << " by " << divisor;
            for (const auto& [left, span] : spans) {
                ASSERT_EQ(span.holds(value), value % divisor == left)
                    << value << " by " << divisor << ", leaving " << left;
            }
        };
        std::uint64_t mixed = divisor;
        for (int i = 0; i < 2000; ++i) {
            mixed = mixed * 6364136223846793005ULL + 1442695040888963407ULL;
            check(static_cast<std::uint32_t>(mixed >> 32));
        }
        for (const std::uint32_t value : {0U, 1U, divisor - 1, divisor, divisor + 1, kTop - divisor, kTop - 1,
                                          kTop, kTop / divisor * divisor, kTop / divisor * divisor - 1}) {
            check(value);
        }
        // Each side of every multiple near the start, where a span's bounds are easiest to miss by one.
        for (std::uint32_t multiple = 1; multiple <= 40; ++multiple) {
            const std::uint64_t at = std::uint64_t{multiple} * divisor;
            if (at < kTop) {
                check(static_cast<std::uint32_t>(at - 1));
                check(static_cast<std::uint32_t>(at));
                check(static_cast<std::uint32_t>(at + 1));
            }
        }
    }
}
