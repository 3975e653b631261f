#pragma once

#include "tables/CsvLevelsInfo.h"

#include <vector>

namespace engine {
class Random;
}

/// The twin rapid machines' two-wheel roulette as plain rules: the upper wheel's segments pay free spins, a
/// ladder row of the chosen side, or that row times a segment of the lower wheel. Each result is drawn before
/// the wheel moves; the wheel only shows it. Jackpot segments whose row the bet cannot win are locked: they
/// weigh nothing and show a mask.
class RapidWheelRules {
public:
    /// What an upper segment pays.
    enum class Kind {
        FreeSpins = 0,        ///< Its value in free spins; ends the roulette.
        Jackpot = 1,          ///< The ladder row of its value (5 to 9 rapid symbols).
        JackpotTimesLower = 2 ///< The same, times the lower wheel's segment.
    };
    struct Segment {
        int kind = 0; ///< A `Kind`; others pay nothing.
        int value = 0;
    };

    /// Whole turns a wheel makes before it stops.
    static constexpr float kTurns = 720;

    /// The roulette of a bet step, from "up_roulette_reward_type", "_num" and the weights of that step, and
    /// "bottom_roulette_reward_num"; a forced big win lands its first spin on segment 0.
    RapidWheelRules(const CsvLevelsInfo& level, int betIndex, bool forcedFirstSpin = false);

    const std::vector<Segment>& upper() const { return m_upper; }
    const std::vector<int>& lowerMultipliers() const { return m_lower; }
    /// Whether an upper segment is locked at the bet.
    bool locked(int segment) const;
    /// The upper weights as drawn, locks applied: element 0 is no weight.
    const CsvLevelsInfo::Row& upperWeights() const { return m_weights; }

    /// Draws where the upper wheel lands.
    int drawUpper(engine::Random& random);
    /// Draws where the lower wheel lands, from "bottom_roulette_reward_prob".
    int drawLower(engine::Random& random, const CsvLevelsInfo& level) const;
    /// The segment an upper draw landed on; a plain segment paying nothing for one out of range.
    Segment segment(int upperSegment) const;
    /// The lower multiplier of a landing; 1 for one out of range.
    int multiplier(int lowerSegment) const;

    /// Whether the roulette ends on this landing: a free-spin segment ends it. When the weights give no
    /// free-spin segment a chance, any landing ends it, so that the roulette cannot go on for ever.
    bool endsOn(int upperSegment) const;

    /// The rotation at which a wheel of `count` segments stops on `segment`, after its whole turns: segment k
    /// stands under the pointer at k times 360 / count degrees.
    static float stopRotation(int segment, int count);

private:
    std::vector<Segment> m_upper;
    std::vector<int> m_lower;
    CsvLevelsInfo::Row m_weights;
    std::vector<bool> m_locked;
    bool m_forced = false;
};
