/*
 * Draws a round backwards from its result: the winner is chosen first and the landings are built
 * around it. `draw` picks the winner and leaves the rest to `randomSymbolOrder`. The place and
 * angle functions are plain arithmetic on their arguments and share no state with the draw.
 */
#include "themes/zevo/ZevoBonusRules.h"

#include "util/Draw.h"

#include <cmath>
#include <numbers>

namespace ZevoBonusRules {

Round draw(engine::Random& random) {
    // The draw's 0, 1, 2 give pig, sheep, cattle.
    constexpr std::array kWinnerOfDraw{Pig, Sheep, Cattle};
    return randomSymbolOrder(random, kWinnerOfDraw[static_cast<std::size_t>(Draw::below(random, kKinds))]);
}

Round randomSymbolOrder(engine::Random& random, int winner) {
    Round round{.winner = winner, .multiplier = kMultipliers[static_cast<std::size_t>(winner)]};
    int closing = 0;
    for (int kind = 0; kind < kKinds; ++kind) {
        std::vector<int> tags{kind + kFirstTag, kind + kFirstTag + 3, kind + kFirstTag + 6};
        // Another kind gets 0 to 2 tags and so cannot fill its row; a whole round has 3 to 7
        // landings.
        const int count = kind == winner ? 2 : Draw::below(random, kKinds);
        for (int taken = 0; taken < count; ++taken) {
            round.landings.push_back(Draw::take(random, tags));
        }
        if (kind == winner) {
            // Two of the winner's three tags are taken by now, so the front is the one left. It
            // stays out of the shuffle below.
            closing = tags.front();
        }
    }
    for (std::size_t place = 1; place < round.landings.size(); ++place) {
        std::swap(round.landings[place],
                  round.landings[static_cast<std::size_t>(Draw::below(random, static_cast<int>(place) + 1))]);
    }
    round.landings.push_back(closing);
    return round;
}

std::vector<int> placesByFirstLanding(const std::vector<int>& landings) {
    std::array<int, kKinds> firstPlace{-1, -1, -1};
    std::array<int, kKinds> placed{};
    int rowsTaken = 0;
    std::vector<int> places;
    places.reserve(landings.size());
    for (const int tag : landings) {
        const auto kind = static_cast<std::size_t>(kindOf(tag));
        if (firstPlace[kind] < 0) {
            firstPlace[kind] = rowsTaken++ * kKinds;
        }
        places.push_back(placed[kind] < kKinds ? firstPlace[kind] + placed[kind]++ : -1);
    }
    return places;
}

double turnFor(double dx, double dy) {
    constexpr double kFullTurns = 1800;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double alpha = length > 0 ? std::asin(std::abs(dx) / length) * 180 / std::numbers::pi : 0;
    // `alpha` is measured from the vertical, so a segment straight up needs only the full turns.
    // An offset of (1, 1) gives 1800 + 360 - 45 = 2115.
    if (dx > 0) {
        return kFullTurns + (dy > 0 ? 360 - alpha : 180 + alpha);
    }
    return kFullTurns + (dy > 0 ? alpha : 180 - alpha);
}

} // namespace ZevoBonusRules
