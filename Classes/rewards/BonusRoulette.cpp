#include "rewards/BonusRoulette.h"

#include "machine/wins/BigWinBuyLayer.h"
#include "rewards/RewardServices.h"
#include "state/RewardMarks.h"
#include "util/Draw.h"

using namespace rewards;

namespace {

constexpr int kPointerZOrder = 2;

constexpr SegmentRoulette::Segments kFactorSegments = {{
    {"10", 10},  {"5", 20}, {"2.5", 60}, {"4", 30},   {"1.5", 80}, {"3", 30}, {"2", 60},
    {"2.5", 60}, {"3", 30}, {"5", 20},   {"2.5", 60}, {"1.5", 80}, {"2", 60}, {"1.5", 80},
    {"4", 30},   {"2", 60}, {"2.5", 60}, {"1.5", 80}, {"2", 60},   {"3", 30},
}};

/// Whether this run's first spin has taken what a spin of an earlier run, which the game ended, drew.
struct CarriedDraw {
    bool isTaken = false;
};

/// What the earlier run's spin drew, for this run's first spin; a fresh draw for the others, so that one
/// that starts while another turns draws its own.
int takeCarriedDraw() {
    if (std::exchange(engine::Registry::get<CarriedDraw>().isTaken, true)) {
        return SegmentRoulette::kDrawAfresh;
    }
    return settings().getInt(BonusRoulette::kDrawnKey, SegmentRoulette::kDrawAfresh);
}

} // namespace

BonusRoulette* BonusRoulette::createBonusRoulette(engine::LayoutOwner* owner, std::int64_t reward) {
    auto* wheel = engine::loadLayoutAs<BonusRoulette>("BonusRoulette", "Orchard_BonusRoulette", owner);
    if (wheel) {
        wheel->setReward(reward);
    }
    return wheel;
}

BonusRoulette::BonusRoulette() : SegmentRoulette(kFactorSegments, Kind::Multiplier, kWinWheelTuning) {}

void BonusRoulette::bind(engine::LayoutBinder& layout) {
    SegmentRoulette::bind(layout);
    layout.member("node_bigwin", m_face);
    layout.optionalMember("machine_wheel", m_facePlace);
    layout.optionalMember("machine_rim", m_rimPlace);
    layout.members("lab_bigwin{}", m_factorLabels);
}

void BonusRoulette::onNodeLoaded() {
    m_type = gameState().wheels.enhanceRouletteType;
    showIf(m_face, true);
    for (int index = 0; index < kSegments; ++index) {
        setLabel(m_factorLabels[index], m_segments[index].iNum);
    }
    adopt(*this, m_pointer, kPointerZOrder);
}

void BonusRoulette::onSpinMenuCall() {
    if (m_isBusy) {
        return;
    }
    playClickSound();
    if (Privileges::multiplierWheels() <= 0) {
        offerSpins();
        return;
    }
    engine::post(RewardMessage::kWheelStarted, this);
    setRollingResult(takeCarriedDraw(), Draw::source());
    storeInt(kDrawnKey, m_resultIndex);
    rollingStart();
}

void BonusRoulette::offerSpins() {
    gameState().purchase.buyKind = BuyKind::Enhance;
    gameState().wheels.offeredCoins = m_reward;
    gameState().wheels.enhanceBuyType = m_type;
    // The host itself is never scaled or moved, unlike the nodes between.
    BigWinBuyLayer::open(ancestor<CustomerLayer>());
}

void BonusRoulette::showChoice(BonusRouletteChooseAni* light) {
    if (light) {
        addChild(light);
        light->playBonusAni();
    }
}

void BonusRoulette::rollingActionEnd() {
    // The spin that is used up, what it pays and the end of its draw, in one step.
    const RewardMarks::Paying paying({{kDrawnKey, std::int64_t{kDrawAfresh}}});
    engine::post(RewardMessage::kWheelStopped, this);
    Privileges::useMultiplierWheel();
}
