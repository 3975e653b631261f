/*
 * Plays a two-wheel roulette as numbers alone. The constructor pairs kinds with values and takes
 * locked jackpots out of its own copy of the weights, so the draws need no lock check. A caller
 * draws an upper segment, looks it up, draws the lower wheel if the kind multiplies, then asks
 * whether to stop. One object serves a whole roulette, since the forced first landing is spent
 * once.
 */
#include "themes/rapid/RapidWheelRules.h"

#include "themes/rapid/RapidRules.h"
#include "util/Draw.h"

#include <algorithm>

namespace {

const CsvLevelsInfo::Row& weightsAt(const CsvLevelsInfo& level, int betIndex) {
    switch (std::max(betIndex, 0)) {
    case 0:
        return level.vecUpRouletteRewardProb;
    case 1:
        return level.vecUpRouletteRewardProbOne;
    case 2:
        return level.vecUpRouletteRewardProbTwo;
    default:
        return level.vecUpRouletteRewardProbThree;
    }
}

bool isJackpot(int kind) {
    return kind > static_cast<int>(RapidWheelRules::Kind::FreeSpins);
}

} // namespace

RapidWheelRules::RapidWheelRules(const CsvLevelsInfo& level, int betIndex, bool forcedFirstSpin)
    : m_lower(level.vecBottomRouletteRewardNum), m_weights(weightsAt(level, betIndex)),
      m_forced(forcedFirstSpin) {
    const auto& kinds = level.vecUpRouletteRewardType;
    const auto& values = level.vecUpRouletteRewardNum;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        m_upper.push_back({.kind = kinds[k], .value = k < values.size() ? values[k] : 0});
    }
    m_locked.assign(m_upper.size(), false);
    for (std::size_t k = 0; k < m_upper.size(); ++k) {
        // At step 0 a row of 7 is locked, as 7 exceeds 0 + 5 + 1.
        if (!isJackpot(m_upper[k].kind) || rapid::rowOpen(m_upper[k].value, betIndex)) {
            continue;
        }
        m_locked[k] = true;
        // Segment k weighs at k + 1, and element 0 drops by the same amount to stay in step: {10,
        // 4, 6} with segment 1 locked becomes {4, 4, 0}.
        if (k + 1 < m_weights.size()) {
            m_weights[0] -= m_weights[k + 1];
            m_weights[k + 1] = 0;
        }
    }
}

bool RapidWheelRules::locked(int segment) const {
    return segment >= 0 && segment < std::ssize(m_locked) && m_locked[segment];
}

int RapidWheelRules::drawUpper(engine::Random& random) {
    // Spent on first use and bypasses the weights; later landings are drawn.
    if (m_forced) {
        m_forced = false;
        return 0;
    }
    return Draw::weightedAfterFirst(random, m_weights);
}

int RapidWheelRules::drawLower(engine::Random& random, const CsvLevelsInfo& level) const {
    return Draw::weightedAfterFirst(random, level.vecBottomRouletteRewardProb);
}

RapidWheelRules::Segment RapidWheelRules::segment(int upperSegment) const {
    // Kind -1 matches no `Kind`, so callers comparing kinds pay nothing.
    return upperSegment >= 0 && upperSegment < std::ssize(m_upper) ? m_upper[upperSegment]
                                                                   : Segment{.kind = -1};
}

int RapidWheelRules::multiplier(int lowerSegment) const {
    return lowerSegment >= 0 && lowerSegment < std::ssize(m_lower) ? m_lower[lowerSegment] : 1;
}

bool RapidWheelRules::endsOn(int upperSegment) const {
    if (segment(upperSegment).kind == static_cast<int>(Kind::FreeSpins)) {
        return true;
    }
    for (int k = 0; k < std::ssize(m_upper); ++k) {
        // Tests the weights after locking; a missing weight counts as zero.
        const bool weighed = k + 1 < std::ssize(m_weights) && m_weights[k + 1] > 0;
        if (m_upper[k].kind == static_cast<int>(Kind::FreeSpins) && weighed) {
            return false;
        }
    }
    return true;
}

float RapidWheelRules::stopRotation(int segment, int count) {
    if (count <= 0) {
        return kTurns;
    }
    // Segment 3 of 8 stops at 720 + 135 = 855 degrees.
    return static_cast<float>(static_cast<double>(kTurns) + segment * 360.0 / count);
}
