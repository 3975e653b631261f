/*
 * Runs the hourly bonus's countdown on two sources: the saved time of the last collection, read
 * through elapsed, and m_remainingSeconds, which a one-second timer lowers in between. Entering
 * the scene and the wait-time message derive the counter from the saved time again, so ticks lost
 * in between do not matter. Every way to the end of a running countdown goes through becomeFull,
 * which stops the timer; collectHourReward starts it again.
 */
#include "lobby/bar/MainMenuHourBonus.h"

#include "dialogs/GainRise.h"
#include "engine/scene/Label.h"
#include "lobby/LobbyServices.h"
#include "state/RecordBounds.h"
#include "util/AppKeys.h"
#include "util/BaseUtil.h"
#include "util/HourlyBonusTime.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kFull = "full";
constexpr const char* kCounting = "nofull";

} // namespace

MainMenuHourBonus* MainMenuHourBonus::create(engine::Node* owner) {
    engine::registerLoader<MainMenuHourBonus>("MainMenuHourBonus");
    return engine::loadLayout<MainMenuHourBonus>("Orchard_MainMenuHourBonus",
                                                 dynamic_cast<engine::LayoutOwner*>(owner));
}

void MainMenuHourBonus::bind(engine::LayoutBinder& layout) {
    layout.member("lab_lefttime", m_leftTime);
    layout.optionalMember("lab_collected", m_collected);
}

int MainMenuHourBonus::elapsed() {
    // Whole seconds, held within an int rather than wrapped into one: a clock past 2038 counts from 1970
    // more seconds than an int holds, and a bonus never collected is ready there too.
    return static_cast<int>(std::clamp<std::int64_t>(
        lobby::now() -
            RecordBounds::savedTime(lobby::settings().getInt64(HourlyBonusTime::kLastCollectedKey)),
        std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void MainMenuHourBonus::onEnter() {
    observe(kMsgUpdateWaitTime, &MainMenuHourBonus::initTimeEnterForeground);
    if (elapsed() >= kHourSeconds) {
        m_isCanCollect = true;
        playTimeline(kFull);
        return;
    }
    playTimeline(kCounting);
    // The extra second makes up for elapsed counting whole seconds, so that the countdown does not
    // end before the hour is over. After 600 seconds the counter starts at 3001, and the first
    // tick shows 3000.
    m_remainingSeconds = kHourSeconds + 1 - elapsed();
    setLabel(m_leftTime, BaseUtil::getFormatLeftTimeMinuteSecond(m_remainingSeconds));
    schedule(&MainMenuHourBonus::updateWaitSpinNumTime, 1);
}

void MainMenuHourBonus::updateWaitSpinNumTime() {
    // `left` is the value before the decrement: from 3 the label shows 2, and from 1 the bonus
    // becomes full.
    const int left = m_remainingSeconds--;
    if (left <= 1) {
        becomeFull();
        return;
    }
    setLabel(m_leftTime, BaseUtil::getFormatLeftTimeMinuteSecond(left - 1));
}

void MainMenuHourBonus::initTimeEnterForeground() {
    if (elapsed() >= kHourSeconds) {
        becomeFull();
    } else {
        // Only the counter is corrected; the label follows on the next tick of the timer that is
        // still running.
        m_remainingSeconds = kHourSeconds + 1 - elapsed();
    }
}

void MainMenuHourBonus::becomeFull() {
    m_isCanCollect = true;
    m_remainingSeconds = kHourSeconds;
    unschedule(&MainMenuHourBonus::updateWaitSpinNumTime);
    playTimeline(kFull);
}

void MainMenuHourBonus::showCollected(std::int64_t coins) {
    showGainRising(m_collected, coins);
}

void MainMenuHourBonus::collectHourReward() {
    // The label is set by hand because the first tick comes a second later; that tick lowers 3600
    // and shows 3599 seconds, the same 59:59. The time of the collection is not saved here, though
    // elapsed depends on it.
    setLabel(m_leftTime, "59:59");
    m_remainingSeconds = kHourSeconds;
    m_isCanCollect = false;
    playTimeline(kCounting);
    schedule(&MainMenuHourBonus::updateWaitSpinNumTime, 1);
}
