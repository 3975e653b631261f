/*
 * Reports the low counts of a run's first and last quarter when the later one exceeds the earlier
 * by more than the slack.
 */
#include "tools/driver/soak/PileUp.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kFewestCounts = 20;
constexpr std::size_t kLowShare = 10; ///< The low tenth.

/// The count that a tenth of `counts` lie below.
std::size_t lowTenth(std::span<const std::size_t> counts) {
    std::vector<std::size_t> sorted(counts.begin(), counts.end());
    // A quarter of 20 counts holds 5, giving index 0, the lowest; 20 counts give index 2, the
    // third lowest.
    const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / kLowShare);
    std::ranges::nth_element(sorted, nth);
    return *nth;
}

} // namespace

std::optional<PileUp> findPileUp(std::span<const std::size_t> counts, std::size_t slack) {
    if (counts.size() < kFewestCounts) {
        return std::nullopt;
    }
    const std::size_t quarter = counts.size() / 4;
    const PileUp found{.early = lowTenth(counts.first(quarter)), .late = lowTenth(counts.last(quarter))};
    if (found.late > found.early + slack) {
        return found;
    }
    return std::nullopt;
}
