#include "themes/zurozarore/ZurozarOreBonusRules.h"

#include "util/Draw.h"

#include <algorithm>

namespace ZurozarOreBonusRules {

std::vector<int> pickResults(engine::Random& random) {
    const int roll = Draw::below(random, kRoll);
    const int last = std::ranges::find_if(kBands, [&](const Band& band) { return roll < band.below; })->pick;
    std::vector<int> results(static_cast<std::size_t>(last - 1), kStep);
    // Two lost lives among the picks before the last, at two places drawn apart.
    const int first = Draw::below(random, last - 1);
    int second = Draw::below(random, last - 2);
    second += second >= first ? 1 : 0;
    results[static_cast<std::size_t>(first)] = kLifeLost;
    results[static_cast<std::size_t>(second)] = kLifeLost;
    results.push_back(kLifeLost);
    results.resize(kItems, kStep);
    return results;
}

int multiplierOf(const std::vector<int>& results) {
    int lives = kLives;
    int step = kFirstStep;
    for (const int result : results) {
        if (result == kLifeLost) {
            --lives;
        } else {
            --step;
        }
        if (lives == 0 || step == kLastStep) {
            break;
        }
    }
    return kMultipliers[static_cast<std::size_t>(step)];
}

} // namespace ZurozarOreBonusRules
