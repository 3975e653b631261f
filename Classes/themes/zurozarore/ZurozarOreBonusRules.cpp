/*
 * Decides the whole pick before the first tap and works out what such a list of results pays.
 */
#include "themes/zurozarore/ZurozarOreBonusRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

namespace ZurozarOreBonusRules {

std::vector<int> pickResults(engine::Random& random) {
    const int roll = Draw::below(random, kRoll);
    // The last band ends at kRoll, so each roll finds a band: 30 passes 1, 3, 9 and 19 and stops
    // at 45, which gives pick 7. The smallest pick, 3, still leaves two places for the first two
    // lost lives.
    const int last = std::ranges::find_if(kBands, [&](const Band& band) { return roll < band.below; })->pick;
    std::vector<int> results(static_cast<std::size_t>(last - 1), kStep);
    // Two lost lives among the picks before the last: the second place is drawn again while it is the first.
    const int first = Draw::below(random, last - 1);
    const int second = rulekit::drawBelowFitting(random, last - 1, [first](int place) {
                           return place != first;
                       }).value_or(first);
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
    // When the third life goes at pick 7, four steps came before it, so step is 10 - 4 = 6 and the
    // multiplier 10.
    return kMultipliers[static_cast<std::size_t>(step)];
}

} // namespace ZurozarOreBonusRules
