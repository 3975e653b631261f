/*
 * Draws a result, turns the wheel to it and pays it when the wheel stands. The path is
 * `onSpinMenuCall`, `rollingStart`, `rollingActionEnd` and, once the prize has been shown,
 * `updateMenuItemStatus`, which ends the spin. `m_resultIndex` carries the result from the draw to
 * the payment. The stored item count drops only at the payment, though the label shows it lowered
 * from the press on. `m_isRolling` bars a second spin, and its copy in the data manager tells the
 * screen around the wheel.
 */
#include "quests/CollectActivityRoulette.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/screen/ScreenMessages.h"
#include "quests/CollectActivityMessages.h"
#include "rewards/Privileges.h"
#include "state/RewardMarks.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"
#include "util/StringUtil.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

CollectActivityDataManager& event() {
    return *CollectActivityDataManager::getInstance();
}

} // namespace

CollectActivityRoulette* CollectActivityRoulette::createCollectActivityRoulette(engine::Node* owner) {
    auto* roulette = engine::loadLayoutAs<CollectActivityRoulette>("CollectActivityRoulette",
                                                                   "Orchard_CollectActivityRoulette");
    if (roulette) {
        roulette->setOpener(owner);
    }
    return roulette;
}

void CollectActivityRoulette::bind(engine::LayoutBinder& layout) {
    layout.member("node_roulette", m_wheel);
    bindControl(layout, "menu", m_menu);
    layout.member("lab_spinnum", m_spinCount);
    layout.member("node_itempos", m_itemPos);
    layout.member("node_remindpos", m_remindPos);
    layout.callback("spinMenuCall", this, &CollectActivityRoulette::onSpinMenuCall);
}

void CollectActivityRoulette::onNodeLoaded() {
    m_info = event().getCollectActivityInfo();
    // A document with lists of unequal length, or more segments than the wheel has, spins over what all lists
    // share.
    const std::size_t shared = std::min({m_info.rouletteValues.size(), m_info.rouletteKinds.size(),
                                         m_info.rouletteWeights.size(), std::size_t{kMaxSegments}});
    // With eight values, eight kinds and seven weights the wheel has seven segments. The draw and
    // the motion both use this count, so a result always has its entry in `m_results`.
    m_segmentCount = static_cast<int>(shared);
    for (std::size_t index = 0; index < shared; ++index) {
        m_results[index] = {static_cast<int>(index) + 1, m_info.rouletteKinds[index],
                            fmt::format("{}", m_info.rouletteValues[index])};
    }
    updateSpinLabScaleString(event().getCollectActivityUserInfo().itemCount);
}

void CollectActivityRoulette::onEnter() {
    CustomerLayer::onEnter();
    // The screen's spin message starts the wheel just as its own button does.
    observe(ScreenMessage::kSpinPressed, &CollectActivityRoulette::onSpinMenuCall);
    observe(CollectMessage::kRouletteButton, &CollectActivityRoulette::updateMenuItemStatus);
    playTimeline(event().getCollectActivityUserInfo().itemCount > 0 ? "idleframe" : "notimes");
}

void CollectActivityRoulette::onExit() {
    unobserveAll();
}

void CollectActivityRoulette::onCleanup() {
    // A screen left while its wheel's result was still being shown (the track filling, the prize's pause)
    // must not hold the next visit's close button, nor keep its owed step from being paid.
    if (m_isRolling) {
        // The shared flag is cleared only by a wheel that was rolling and so had set it.
        m_isRolling = false;
        event().isRouletteRolling = false;
    }
}

void CollectActivityRoulette::onSpinMenuCall() {
    const std::int64_t count = event().getCollectActivityUserInfo().itemCount;
    // The rolling test is needed besides the disabled button, because the spin message comes here
    // without going through the menu. With no segments there would be nothing to draw.
    if (m_isRolling || count <= 0 || m_segmentCount == 0) {
        return;
    }
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    m_menu->setEnabled(false);
    // Only the label goes down here, from 5 to 4 for instance; `rollingActionEnd` lowers the
    // stored count.
    updateSpinLabScaleString(count < 2 ? 0 : count - 1);
    rollingStart();
}

void CollectActivityRoulette::rollingStart() {
    m_isRolling = true;
    event().isRouletteRolling = true;
    // -1 names no segment and so asks for a draw. It must come before the motion, which needs the
    // index to know where to land.
    setRollingResult(-1);
    m_motion.spin(m_wheel, m_resultIndex, m_segmentCount, [this] { rollingActionEnd(); });
    playTimeline("rolling");
}

void CollectActivityRoulette::setRollingResult(int index) {
    if (index >= 0 && index < m_segmentCount) {
        m_resultIndex = index;
        return;
    }
    // The weights are cut to the segments in use, so the draw can't give an index past them.
    // `first` needs at least that many weights, which the minimum taken in `onNodeLoaded` ensures.
    m_resultIndex = Draw::weighted(
        std::span<const int>(m_info.rouletteWeights).first(static_cast<std::size_t>(m_segmentCount)));
}

void CollectActivityRoulette::rollingActionEnd() {
    const Result& result = m_results[static_cast<std::size_t>(m_resultIndex)];
    const int value = StringUtil::toInt(result.value);
    const auto kind = static_cast<CollectRouletteKind>(result.kind);
    if (kind != CollectRouletteKind::Progress) {
        // Also for a kind that nothing knows, so that the wheel never stays locked.
        scheduleOnce(&CollectActivityRoulette::enableAfterPrize, kPrizeButtonDelay);
    }
    playTimeline("actionframe");

    {
        // The spent item and what it won, points or a privilege of another store, are one write, so that a
        // game ended as the wheel stops keeps both or neither.
        const RewardMarks::Paying paying({});
        // The count is read afresh from the store, which still holds the number from before this
        // spin unless items were added or taken since.
        const std::int64_t count = event().getCollectActivityUserInfo().itemCount;
        // Points are stored with the item by the write of the progress.
        event().updateCollectUserInfoItemNum(count <= 1 ? 0 : count - 1,
                                             kind != CollectRouletteKind::Progress);
        // A prize sets its hint here, before the stop is posted, because the screen asks the data
        // manager for the bubble's animation as soon as it hears of the stop. A kind outside these
        // cases uses up the item and grants nothing.
        switch (kind) {
        case CollectRouletteKind::Progress:
            event().updateCollectUserInfoProgress(value, false);
            break;
        case CollectRouletteKind::RespinSeconds:
            Privileges::grant(PrizeKind::RespinTime, value);
            event().setHint(CollectHint::Respin);
            break;
        case CollectRouletteKind::DoubleExpSeconds:
            Privileges::grant(PrizeKind::DoubleExperience, value);
            event().setHint(CollectHint::DoubleExp);
            break;
        case CollectRouletteKind::WheelSpins:
            Privileges::grant(PrizeKind::MultiplierWheels, value);
            event().setHint(CollectHint::Wheel);
            break;
        }
    }
    // Posted after the block, when `paying` has ended, so that observers act on a finished
    // payment.
    engine::post(CollectMessage::kRouletteStopped, result.kind);
}

void CollectActivityRoulette::enableAfterPrize() {
    // Any non-null object means "enable", so the roulette passes itself.
    updateMenuItemStatus(engine::Payload(this));
}

// Ends the spin whether the payload enables the button or not: both flags are cleared in either
// case. The button may come back with no items left, and `onSpinMenuCall` then refuses the press.
void CollectActivityRoulette::updateMenuItemStatus(const engine::Payload& enable) {
    m_isRolling = false;
    m_menu->setEnabled(!enable.isEmpty());
    event().isRouletteRolling = false;
    playTimeline(event().getCollectActivityUserInfo().itemCount > 0 ? "changeidle" : "changenotimes");
}

void CollectActivityRoulette::updateSpinLabScaleString(std::int64_t count) {
    if (!m_spinCount) {
        return;
    }
    m_spinCount->setText(fmt::format("x{}", count));
    // Longer numbers are drawn smaller to fit: 99 is shown at 1.2, 100 at 1.0, 1000 at 0.8 and
    // 10000 at 0.7.
    const float scale = count > 9999 ? 0.7f : count > 999 ? 0.8f : count > 99 ? 1.0f : 1.2f;
    m_spinCount->setScale(scale);
}

// Without its marker this gives the roulette's own origin, as does `getNodeRemindPos`.
engine::Vec2 CollectActivityRoulette::getNodeItemPos() const {
    return m_itemPos ? m_itemPos->positionIn(this) : engine::Vec2{};
}

engine::Vec2 CollectActivityRoulette::getNodeRemindPos() const {
    return m_remindPos ? m_remindPos->positionIn(this) : engine::Vec2{};
}
