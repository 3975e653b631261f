/*
 * Runs a timed offer that ends when the countdown runs out, when the player closes it, or when the
 * player asks for the video. A ring and a number picture show the time left, and a tick each
 * second drives the number and the end. Every one of these endings passes through countOffer, so
 * the offer is counted even if no video could be started.
 */
#include "rewards/DoubleWinCoinVideo.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Progress.h"
#include "rewards/NewRewardVideoControl.h"
#include "rewards/NoRewardVideo.h"
#include "rewards/RewardServices.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
#include "tables/CsvUtil.h"

using namespace rewards;

namespace {

std::string countPicture(int count) {
    return fmt::format("DoubleWinnings_daojishi_{}.png", count);
}

void countOffer() {
    constexpr int kSecondsBetweenOffers = 300;
    engine::purgeLoaders();
    // The day's count and the pause are kept as a reward's marks are: a settings file that could not be read
    // does not offer more doubled wins that day.
    RewardMarks::shared().keep(
        {{DoubleWinCoinVideo::kTimesKey,
          std::int64_t{RecordBounds::countedOnce(settings().getInt(DoubleWinCoinVideo::kTimesKey))}},
         {DoubleWinCoinVideo::kNextTimeKey, now() + kSecondsBetweenOffers}});
}

} // namespace

void DoubleWinCoinVideo::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("coin", m_coinLabel);
    layout.member("node_progress", m_clockHolder);
    layout.callback("button", this, &DoubleWinCoinVideo::onPress);
}

void DoubleWinCoinVideo::onNodeLoaded() {
    setLabel(m_coinLabel, DataCenter::changeNumToString(gameState().getLastWin()));
    if (m_clockHolder) {
        auto* ring = m_clockHolder->add<engine::Progress>("DoubleWinnings_progress.png",
                                                          engine::Progress::Fill::Radial);
        ring->setPercent(100);
        ring->run(act::tween(kSeconds, [ring](float done) { ring->setPercent(100 * (1 - done)); }));
        // The picture starts at 13 and lasts until the first tick, which shows 12. The twelfth
        // tick shows 1, brings m_secondsLeft to 0 and ends the offer.
        m_count = m_clockHolder->add<engine::Sprite>(countPicture(kSeconds + 1));
    }
    schedule(&DoubleWinCoinVideo::tick, 1);
    host::sendFirebaseEventName("doublewin_ads_trigger_times");
}

void DoubleWinCoinVideo::tick() {
    constexpr float kCloseDelay = 0.2f;
    setPicture(m_count, countPicture(m_secondsLeft));
    if (--m_secondsLeft == 0) {
        unschedule(&DoubleWinCoinVideo::tick);
        // The popup stays for another 0.2 seconds; with the menu off, a late press cannot count
        // the same offer twice.
        setEnabled(m_menu, false);
        countOffer();
        after(kCloseDelay, [this] { remove(); });
    }
}

void DoubleWinCoinVideo::onPress(engine::Node* button) {
    playClickSound();
    // With no ads in the table, a press on Watch does the same as Close.
    if (static_cast<Button>(button->tag()) == Button::Watch &&
        CsvUtil::sharedCsvUtil()->getMapAdsSize() > 0) {
        watch();
    }
    countOffer();
    remove();
}

void DoubleWinCoinVideo::watch() {
    const bool started = NewRewardVideoControl::SharedNewVideoControl()->showRewardVideo();
    gameState().ads.videoForDoubleWin = started;
    gameState().ads.videoFromButton = true;
    gameState().setCurrRewardVideoScene(REWARD_VIDEO_CALLBACK_SCENE::DoubleWin);
    host::sendFirebaseEventName("doublewin_ads_click_times");
    if (!started) {
        // It is opened on the parent, because this popup is removed as soon as onPress goes on.
        NoRewardVideo::open(parent());
    }
}
