/*
 * Shows the grand jackpot in three stages: the "in" timeline, the count, and a touch that plays
 * "back" and leaves.
 */
#include "jackpots/popups/JackpotGrandWinLayer.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"

void JackpotGrandWinLayer::bind(engine::LayoutBinder& layout) {
    layout.member("GrandCoin", m_winLabel);
}

void JackpotGrandWinLayer::onNodeLoaded() {
    setLabCoin(0);
    playTimeline("in");
    onTimelineEnd([this] {
        // Cleared first, because onCounted plays another timeline, whose end would start the count
        // again.
        onTimelineEnd(nullptr);
        startCount(kShortCountSteps);
    });
}

void JackpotGrandWinLayer::setLabCoin(std::int64_t coins) {
    constexpr std::int64_t kLongestAtFullSize = 99'999'999'999;
    constexpr float kShrunk = 0.9f;
    JackpotPopup::setLabCoin(coins);
    if (coins > kLongestAtFullSize) {
        m_winLabel->setScale(kShrunk);
    }
}

bool JackpotGrandWinLayer::onTouchBegan(const engine::Touch&) {
    // A touch during the count does not set m_closing, so a later one can still close the popup.
    if (m_counted && !std::exchange(m_closing, true)) {
        playEndAni();
    }
    return true;
}

void JackpotGrandWinLayer::playEndAni() {
    removeAfter("back");
}

void JackpotGrandWinLayer::remove() {
    JackpotPopup::remove();
    engine::post(kMsgGrandClosed);
}
