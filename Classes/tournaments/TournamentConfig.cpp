/*
 * Holds one tournament's table figures and draws from them the random amounts that a cycle needs:
 * pool growth, robot numbers and robot bets. The constructor first forces the figures that later
 * code divides by or stores into a usable range. The draws share the tournaments' own stream of
 * chance, so an added or reordered draw changes those that come after it. Robot numbers are also
 * scaled by the local hour.
 */
#include "tournaments/TournamentConfig.h"

#include "engine/core/Clock.h"
#include "state/RecordBounds.h"
#include "tournaments/TournamentChance.h"
#include "util/Draw.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

engine::Random& chance() {
    return TournamentChance::source();
}

/// From two thirds of the value to below four thirds.
std::int64_t drawAround(std::int64_t value) {
    // For 90, low is 60 and the span is 120 - 60, which gives 60 to 119.
    const std::int64_t low = 2 * value / 3;
    return low + Draw::below64(chance(), 4 * value / 3 - low);
}

/// A number of players as an int, however large a table's figures make it.
int toCount(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace

TournamentConfig::TournamentConfig(int id, TournamentConfigInfo info) : m_id(id), m_info(std::move(info)) {
    // Both serve as divisors in `Tournament`, the interval for missed ticks and the cycle time for
    // the schedule, so neither may be 0.
    m_info.updateInterval = std::max(m_info.updateInterval, 1);
    m_info.tourTime = std::max<std::int64_t>(m_info.tourTime, 1);
    // A pool and its growth that the record can hold, however large a table's figures are.
    m_info.basePrizePool = std::clamp<std::int64_t>(m_info.basePrizePool, 0, RecordBounds::kMaxAmount);
    // At least 2, since a draw around 2 gives 1 while one around 1 rounds down to 0 and the pool
    // would stand still.
    m_info.prizePoolInc = std::clamp<std::int64_t>(m_info.prizePoolInc, 2, RecordBounds::kMaxAmount);
}

std::int64_t TournamentConfig::drawPoolGrowth() const {
    return drawAround(m_info.prizePoolInc);
}

int TournamentConfig::getBaseRobotNum() const {
    return calculateTimeScope(toCount(drawAround(m_info.baseRobot)));
}

int TournamentConfig::getPlayerNumInc() const {
    // For a `robotInc` of 10 this is 5 to 14 before the hour's scaling.
    return calculateTimeScope(
        toCount(std::int64_t{m_info.robotInc / 2} + Draw::below(chance(), m_info.robotInc)));
}

std::int64_t TournamentConfig::getRandomBet() const {
    // With no positive weight there is nothing to choose from, so the bet is 0.
    const bool hasWeight = std::ranges::any_of(m_info.vecBet, [](int weight) { return weight > 0; });
    return hasWeight ? getRandomBet(Draw::weighted(chance(), m_info.vecBet)) : 0;
}

std::int64_t TournamentConfig::getRandomBet(int category) {
    switch (category) {
    case 0:
        return Draw::pick(chance(), std::array{60'000, 120'000, 300'000, 600'000, 1'200'000});
    case 1:
        return Draw::pick(chance(), std::array{3'000'000, 6'000'000, 12'000'000});
    case 2:
        return Draw::pick(chance(), std::array{30'000'000, 60'000'000});
    case 3:
        return Draw::pick(chance(), std::array{120'000'000, 300'000'000});
    default:
        return 0;
    }
}

int TournamentConfig::calculateTimeScope(int count) {
    constexpr int kHoursInThird = 8;
    constexpr std::array kCrowdByThirdOfDay{0.8f, 1.0f, 1.5f};
    // Hours 0 to 23 give index 0 to 2. At 20:00 a count of 5 becomes 7.5, rounded up to 8;
    // rounding up also keeps a lone robot from vanishing at 0.8.
    const float crowd = kCrowdByThirdOfDay[engine::Clock::get().localTime().tm_hour / kHoursInThird];
    return toCount(static_cast<std::int64_t>(std::ceil(static_cast<double>(count) * crowd)));
}
