#include "lobby/TouchWatch.h"

#include "engine/core/Clock.h"

#include <limits>

void TouchWatch::onEnter() {
    Node::onEnter();
    // A touch that was down as the lobby left the stage ended where the watch could not see it.
    m_fingersDown = 0;
    // Drawn nowhere and aimed at by nothing; hidden, it still hears every touch.
    setVisible(false);
    // Served before every handler and swallowing nothing, so each touch goes on to the nodes after it.
    enableTouches(std::numeric_limits<int>::min(), false);
}

bool TouchWatch::onTouchBegan(const engine::Touch& /*touch*/) {
    ++m_fingersDown;
    return true;
}

void TouchWatch::onTouchEnded(const engine::Touch& /*touch*/) {
    lift();
}

void TouchWatch::onTouchCancelled(const engine::Touch& /*touch*/) {
    lift();
}

void TouchWatch::lift() {
    m_fingersDown = m_fingersDown > 0 ? m_fingersDown - 1 : 0;
    m_lastLift = engine::Clock::get().frame();
}

bool TouchWatch::isIdleFor(float seconds) const {
    const auto quietFrames = static_cast<std::int64_t>(seconds * engine::kFramesPerSecond);
    return m_fingersDown == 0 && engine::Clock::get().frame() - m_lastLift >= quietFrames;
}
