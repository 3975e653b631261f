/*
 * Times blocks of two loops alternately and reduces each loop's block rates to their median, so
 * that a few disturbed blocks hardly move the result.
 */
#include "tools/dev/bench/Turns.h"

#include <algorithm>

namespace turns {
namespace {

/// Times round a second of one block; 0 where the clock did not move.
double blockRate(const Loop& loop, const std::function<double()>& seconds) {
    const double start = seconds();
    loop.run(loop.perBlock);
    const double elapsed = seconds() - start;
    return elapsed > 0 ? static_cast<double>(loop.perBlock) / elapsed : 0;
}

} // namespace

Rates inTurns(const Loop& first, const Loop& second, int rounds, const std::function<double()>& seconds) {
    std::vector<double> firstRates;
    std::vector<double> secondRates;
    for (int round = 0; round < rounds; ++round) {
        // A block during which the clock stood still enters the median as a rate of 0; with no
        // rounds, both medians are 0.
        firstRates.push_back(blockRate(first, seconds));
        secondRates.push_back(blockRate(second, seconds));
    }
    return {.first = median(std::move(firstRates)), .second = median(std::move(secondRates))};
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    // Puts at `middle` what a full sort would, with nothing greater before it, which the even case
    // below relies on.
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) {
        return *middle;
    }
    // Of 4, 1, 3, 2, `middle` is index 2 and holds 3; the greatest before it is 2, so the median
    // is 2.5.
    const double below = *std::max_element(values.begin(), middle);
    return (below + *middle) / 2;
}

} // namespace turns
