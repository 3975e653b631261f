/*
 * Runs a wheel of twenty coin segments whose winning segment is kept in the game state. The spin
 * message leads to onSpinMenuCall, which hands the kept index and this wheel's random source to
 * the base class, stores the result back when told to, and starts the rolling. When the rolling
 * ends, a message is posted and its listener carries on from there.
 */
#include "rewards/DailyBonusRoulette.h"

#include "machine/screen/ScreenMessages.h"
#include "rewards/RewardServices.h"
#include "util/ChanceApart.h"
#include "util/StringUtil.h"

using namespace rewards;

namespace {

constexpr float kLabelScale = 0.7f;

// The order matters: entry 3, "5000000", is the amount written on m_coinLabels[3]. The text is
// turned into a number and adjusted by getStarLevelCoin before it is shown, so a label can differ
// from the figure here.
constexpr SegmentRoulette::Segments kDailySegments = {{
    {"2000000", 45}, {"1000000", 25}, {"2000000", 40}, {"5000000", 65}, {"1500000", 30},
    {"5000000", 65}, {"4000000", 70}, {"2500000", 55}, {"2000000", 45}, {"3000000", 65},
    {"5000000", 65}, {"2000000", 45}, {"1500000", 30}, {"3000000", 65}, {"1500000", 30},
    {"1000000", 25}, {"2500000", 55}, {"3000000", 65}, {"2000000", 45}, {"4000000", 70},
}};

} // namespace

DailyBonusRoulette* DailyBonusRoulette::createDailyBonusRoulette(engine::LayoutOwner* owner) {
    return engine::loadLayoutAs<DailyBonusRoulette>("DailyBonusRoulette", "Orchard_DailyBonusRoulette",
                                                    owner);
}

engine::Random& DailyBonusRoulette::chance() {
    return ChanceApart<0x6461'696c'7977'6865>::get();
}

DailyBonusRoulette::DailyBonusRoulette() : SegmentRoulette(kDailySegments, Kind::Coins, kDailyWheelTuning) {}

void DailyBonusRoulette::bind(engine::LayoutBinder& layout) {
    SegmentRoulette::bind(layout);
    layout.member("node_daily", m_face);
    layout.member("node_choose", m_lightHolder);
    layout.members("lab_coin{}", m_coinLabels);

    // A layout may have a gem face for each segment, but this wheel pays only coins.
    for (int index = 0; index < kSegments; ++index) {
        showIf(layout.find(fmt::format("lab_diamond{}", index)), false);
        showIf(layout.find(fmt::format("spr_diamond{}", index)), false);
    }
}

void DailyBonusRoulette::onNodeLoaded() {
    showIf(m_face, true);
    for (int index = 0; index < kSegments; ++index) {
        engine::Label* label = m_coinLabels[index];
        setLabel(label, gameState().getStarLevelCoin(StringUtil::toInt(m_segments[index].iNum), 1));
        rewards::setScale(label, kLabelScale);
        showIf(label, true);
    }
}

void DailyBonusRoulette::onEnter() {
    SegmentRoulette::onEnter();
    observe(ScreenMessage::kSpinPressed, &DailyBonusRoulette::onSpinMenuCall);
}

void DailyBonusRoulette::onSpinMenuCall() {
    // A press during a roll is dropped before it can touch the kept index or start a second roll.
    if (m_isBusy) {
        return;
    }
    playClickSound();
    // This is a reference, so the assignment below reaches the game state itself; with a copy, the
    // drawn segment would be forgotten.
    int& pinned = gameState().wheels.dailyRouletteIdx;
    if (setRollingResult(pinned, chance())) {
        pinned = m_resultIndex;
    }
    rollingStart();
}

void DailyBonusRoulette::showChoice(BonusRouletteChooseAni* light) {
    if (light && m_lightHolder) {
        m_lightHolder->addChild(light, 1);
        light->playDailyBonusAni();
    }
}

void DailyBonusRoulette::rollingActionEnd() {
    engine::post(kMsgStopped);
}
