/*
 * Shows two texts that are refreshed in different ways: the time left by a timer each second, the
 * total on request or when the track restarts. Both are filled as the layout loads, so neither
 * waits for the first tick or message.
 */
#include "quests/CollectActivityHalloweenPot.h"

#include "engine/scene/Label.h"
#include "quests/CollectActivityDataManager.h"
#include "quests/CollectActivityMessages.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

namespace {

/// A time left of this many characters or fewer is a count of days.
constexpr std::size_t kLongestDayCount = 4;

CollectActivityDataManager& event() {
    return *CollectActivityDataManager::getInstance();
}

} // namespace

CollectActivityHalloweenPot* CollectActivityHalloweenPot::create() {
    return engine::loadLayoutAs<CollectActivityHalloweenPot>("CollectActivityHalloweenPot",
                                                             "Orchard_CollectActivityHalloweenPot");
}

void CollectActivityHalloweenPot::bind(engine::LayoutBinder& layout) {
    layout.member("lab_progressnum", m_progress);
    layout.member("labtime", m_time);
}

void CollectActivityHalloweenPot::onNodeLoaded() {
    updateLab();
    updateLeftTime();
}

void CollectActivityHalloweenPot::onEnter() {
    schedule(&CollectActivityHalloweenPot::updateLeftTime, 1);
    // The stored total starts again as soon as the last step is paid, but this message comes when
    // the reward popup closes, so the pot changes together with the bar.
    observe(CollectMessage::kTrackRestarted, &CollectActivityHalloweenPot::updateLab);
}

void CollectActivityHalloweenPot::onExit() {
    unobserveAll();
}

void CollectActivityHalloweenPot::updateLab() {
    if (m_progress) {
        m_progress->setText(fmt::format("{}", event().getCollectActivityUserInfo().totalProgress));
    }
}

void CollectActivityHalloweenPot::updateLeftTime() {
    std::string left = event().getLeftTime();
    if (left.size() <= kLongestDayCount) {
        // "1" becomes "1 Day" and "4" becomes "4 Days", while "05:10:00", with 8 characters, stays
        // as it is.
        left += left == "1" ? " Day" : " Days";
    }
    if (m_time) {
        m_time->setText(left);
    }
}

void CollectActivityHalloweenPot::playCollectProgressAnima() {
    sound().playEffectMusic("CollectAct_Halloween_potaction.mp3");
    playTimeline("actionframe");
    updateLab();
}
