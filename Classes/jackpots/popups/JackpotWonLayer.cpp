/*
 * Shows a won jackpot with a button that works during the count as well as after it. create starts
 * the popup with an amount of zero, and setWinAndType, called again with the real win, restarts
 * the count. The button leads through overAni to overEnd, which removes the popup and posts the
 * closing message that its source type selects.
 */
#include "jackpots/popups/JackpotWonLayer.h"
#include "jackpots/JackpotRow.h"

#include "engine/scene/Label.h"
#include "machine/MachineServices.h"

using namespace machine;

JackpotWonLayer* JackpotWonLayer::create(engine::Node* owner, JACKPOT_TYPE tier) {
    auto* popup = engine::loadLayoutAs<JackpotWonLayer>("JackpotWonLayer",
                                                        fmt::format("Socre_{}_JackpotWon", levelKey()));
    if (popup) {
        popup->setOpener(owner);
        popup->setWinAndType(0, tier);
        popup->playEntry(tier);
    }
    return popup;
}

bool JackpotWonLayer::getIsAnimationNewNameLevel() {
    return jackpotRow().newJackpotPopup;
}

void JackpotWonLayer::bind(engine::LayoutBinder& layout) {
    // A layout may lack both members: without the label no amount is shown, and without the range
    // a fixed width limits it.
    layout.optionalMember("winnum", m_winLabel);
    layout.optionalMember("coinlablerangesize", m_range);
    addControl(layout.find("menu"));
    layout.callback("button_star", this, &JackpotWonLayer::buttonClick);
}

void JackpotWonLayer::setWinAndType(std::int64_t win, JACKPOT_TYPE tier) {
    constexpr int kCountSteps = 80;
    m_amount = win;
    m_tier = tier;
    // Reset because the count of an earlier amount may already have finished.
    m_counted = false;
    setLabCoin(0);
    startCount(kCountSteps);
}

void JackpotWonLayer::playEntry(JACKPOT_TYPE tier) {
    // The newer timeline names count tiers from 1 and the others from 0, so tier 0 plays
    // "jackpot1_Start" or "show_0".
    if (getIsAnimationNewNameLevel()) {
        playTimeline(fmt::format("jackpot{}_Start", tier + 1));
        return;
    }
    playTimeline(fmt::format("show_{}", int{tier}));
    onTimelineEnd([this] {
        // Without this the end of "normal" would call the handler again.
        onTimelineEnd(nullptr);
        playTimeline(fmt::format("normal_{}", int{m_tier}));
    });
}

void JackpotWonLayer::setLabCoin(std::int64_t coins) {
    constexpr float kWidest = 520;
    JackpotPopup::setLabCoin(coins);
    if (!m_winLabel || !getIsAnimationNewNameLevel()) {
        return;
    }
    const float width = m_winLabel->width();
    // In a box 400 wide with scale 0.5, an amount 500 wide gets 0.5 * 400 / 500 = 0.4.
    if (m_range) {
        m_winLabel->setScale(m_range->scale() * (width > m_range->width() ? m_range->width() / width : 1));
    } else if (width > kWidest) {
        m_winLabel->setScale(kWidest / width);
    }
}

void JackpotWonLayer::onCountStep() {
    if (const char* step = jackpotRow().jackpotCountSound) {
        sound().playEffectMusic(step);
    }
}

void JackpotWonLayer::buttonClick() {
    constexpr float kTimeToRead = 0.5f;
    // Only the first press counts, since the flag is not reset.
    if (std::exchange(m_pressed, true)) {
        return;
    }
    playClickSound();
    if (m_counted) {
        overAni();
    } else {
        skipCount();
        scheduleOnce(&JackpotWonLayer::overAni, kTimeToRead);
    }
}

void JackpotWonLayer::overAni() {
    // When the closing timeline cannot be played no end would be reported, so the popup leaves at
    // once.
    if (playTimeline(getIsAnimationNewNameLevel() ? fmt::format("jackpot{}_over", m_tier + 1)
                                                  : fmt::format("over_{}", int{m_tier}))) {
        onTimelineEnd([this] { overEnd(); });
    } else {
        overEnd();
    }
}

void JackpotWonLayer::overEnd() {
    removeFromParent();
    engine::post(m_sourceType == kFromRoulette ? kMsgRouletteOver : kMsgWonClosed);
}
