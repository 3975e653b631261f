#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

/// Sees every touch on the stage before anything else and takes none from the nodes after it: it knows
/// whether a finger is down and how long ago the last one lifted. The lobby's greetings wait on it, so that a
/// popup of their own never comes up under a finger on its way to a button.
class TouchWatch : public engine::Node {
public:
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// No finger is down, and none was for the last `seconds` of game time.
    bool isIdleFor(float seconds) const;

private:
    void lift();

    int m_fingersDown = 0;
    /// The frame of the last touch's end; the watch counts as idle from its start.
    std::int64_t m_lastLift = -1'000'000;
};
