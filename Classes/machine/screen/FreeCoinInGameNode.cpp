/*
 * Counts down once a second and removes itself at zero or on a press, whichever comes first. A
 * press marks the shared ad state and asks for the video; no coins are paid here.
 */
#include "machine/screen/FreeCoinInGameNode.h"

#include "engine/core/Random.h"
#include "machine/MachineServices.h"
#include "rewards/NewRewardVideoControl.h"
#include "util/BaseUtil.h"

FreeCoinInGameNode* FreeCoinInGameNode::create() {
    return engine::loadLayoutAs<FreeCoinInGameNode>("FreeCoinInGame", "Orchard_FreeCoinInGame");
}

void FreeCoinInGameNode::bind(engine::LayoutBinder& layout) {
    layout.member("lab_time", m_time);
    layout.callback("clickBtn", this, &FreeCoinInGameNode::onPress);
}

void FreeCoinInGameNode::onNodeLoaded() {
    // Shown at once, because the first tick comes only a second later.
    showTime();
    schedule(&FreeCoinInGameNode::updateTime, 1);
}

void FreeCoinInGameNode::onEnter() {
    constexpr int kLooks = 3;
    // Which of its idle looks it plays is drawn from the decoration's stream: a look, which the spins after
    // it know nothing of.
    if (const int look = engine::Random::decoration().below(kLooks); look > 0) {
        playTimeline(fmt::format("idle_{}", look + 1));
    }
}

void FreeCoinInGameNode::updateTime() {
    --m_leftSeconds;
    showTime();
    if (m_leftSeconds <= 0) {
        removeFromParent();
    }
}

void FreeCoinInGameNode::showTime() {
    m_time->setText(BaseUtil::getFormatLeftTimeMinuteSecond(m_leftSeconds));
}

void FreeCoinInGameNode::onPress() {
    playClickSound();
    AdFields& ads = machine::gameState().ads;
    // Both marks are set before the video is asked for, so they are in place whenever it reports
    // back.
    ads.videoFromButton = true;
    ads.videoForFreeCoin = true;
    NewRewardVideoControl::SharedNewVideoControl()->showRewardVideo();
    removeFromParent();
}
