/*
 * A three-second timer and a touch both lead to removeSelf, which stops the timer and disarms the
 * touch before closing with Timeline2; touches are swallowed throughout but close only after
 * Timeline1 ends.
 */
#include "themes/rorovadarurozav/JackpotIllustrationBoardLayer.h"

void JackpotIllustrationBoardLayer::onNodeLoaded() {
    constexpr float kShowSeconds = 3;
    onTimelineEnd([this] { m_closesOnTouch |= lastTimeline() == "Timeline1"; });
    scheduleOnce(&JackpotIllustrationBoardLayer::removeSelf, kShowSeconds);
}

bool JackpotIllustrationBoardLayer::onTouchBegan(const engine::Touch&) {
    if (m_closesOnTouch) {
        removeSelf();
    }
    return true;
}

void JackpotIllustrationBoardLayer::removeSelf() {
    unschedule(&JackpotIllustrationBoardLayer::removeSelf);
    m_closesOnTouch = false;
    removeAfter("Timeline2");
}
