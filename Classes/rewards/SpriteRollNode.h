#pragma once

#include "engine/scene/Node.h"
#include "rewards/RewardNodes.h"

/// A strip of amounts that rolls through a window like a reel, and ends on a chosen one. It is centred on its
/// position.
class SpriteRollNode : public engine::Node {
public:
    /// Posted as the last step starts, and again when it ends.
    static constexpr const char* kMsgStopped = "rate_roll_stop";

    /// `values` must not be empty. `frame` is the size of the picture around the window.
    SpriteRollNode(std::int64_t finalValue, std::vector<std::int64_t> values, engine::Size frame);

    void setRollTimes(int steps) { m_stepsLeft = steps; }
    /// Seconds a step.
    void setRollSpeed(float seconds) { m_stepSeconds = seconds; }
    float getRollSpeed() const { return m_stepSeconds; }
    /// Makes a step, and so starts the roll.
    void updateRollNode();

private:
    void initRoll(engine::Size frame);
    void setUpdateRollNum();
    std::int64_t nextValue();

    std::int64_t m_finalValue;
    std::vector<std::int64_t> m_values;
    std::size_t m_nextIndex = 0;
    int m_stepsLeft = std::numeric_limits<int>::max();
    float m_stepSeconds = 0;
    rewards::LabelRef m_shown, m_waiting;
};
