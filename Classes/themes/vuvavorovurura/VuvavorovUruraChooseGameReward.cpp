/*
 * Runs the popup that trades free spins for coins. On entering, it works out the spins at stake
 * and shows the range for them at the current bet. The offer itself is a separate amount, which
 * has to be set before the player answers, or the coins side hands over 0. The answer goes
 * straight to the screen, and a posted message later reports that the popup has closed.
 */
#include "themes/vuvavorovurura/VuvavorovUruraChooseGameReward.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "themes/vuvavorovurura/VuvavorovUruraGameLayer.h"
#include "themes/vuvavorovurura/VuvavorovUruraTrade.h"
#include "util/SoundEffectControl.h"

using namespace machine;

namespace {

constexpr float kRaise = 1.15f;
constexpr float kMostPerSpin = 2;
constexpr float kLeastPerSpin = 0.3f;
constexpr std::int64_t kStep = 100;

/// Worked in single precision from the left, then rounded down to hundreds.
std::int64_t rangeEnd(float perSpin, int spins, std::int64_t totalBet) {
    // With 7 spins at a total bet of 150, the least is 0.3 * 7 * 150 * 1.15 = 362.25, shown as
    // 300, and the most is 2415, shown as 2400. An amount below 100 becomes 0.
    const float amount = perSpin * static_cast<float>(spins) * static_cast<float>(totalBet) * kRaise;
    return static_cast<std::int64_t>(amount) / kStep * kStep;
}

} // namespace

VuvavorovUruraChooseGameReward* VuvavorovUruraChooseGameReward::create(VuvavorovUruraGameLayer* screen) {
    auto* popup = engine::loadLayoutAs<VuvavorovUruraChooseGameReward>("ChooseGameReward",
                                                                       "VuvavorovUrura_ChooseGameReward");
    if (popup) {
        popup->m_parent = screen;
    }
    return popup;
}

std::int64_t VuvavorovUruraChooseGameReward::maxCoin(int spins, std::int64_t totalBet) {
    return rangeEnd(kMostPerSpin, spins, totalBet);
}

std::int64_t VuvavorovUruraChooseGameReward::minCoin(int spins, std::int64_t totalBet) {
    return rangeEnd(kLeastPerSpin, spins, totalBet);
}

void VuvavorovUruraChooseGameReward::bind(engine::LayoutBinder& layout) {
    TwoWayChoice::bind(layout);
    layout.member("lab_free_times", m_freeTimes);
    layout.member("lab_max_coin", m_maxCoin);
    layout.member("lab_min_coin", m_minCoin);
}

void VuvavorovUruraChooseGameReward::onEnter() {
    TwoWayChoice::onEnter();
    const int left = lineLogic().getFreeSpinCount();
    // This is the same choice that GameModeVuvavorovUrura::adjustRewardCoinPro makes, so the range
    // and the offer count the same spins; change both together.
    const int spins = left != 0 ? left : lineLogic().getCurrFreeSpinEffectTimes();
    const std::int64_t bet = gameState().getTotalBetNum();
    ResultSteps::showAmount(m_maxCoin, maxCoin(spins, bet));
    ResultSteps::showAmount(m_minCoin, minCoin(spins, bet));
    setLabel(m_freeTimes, std::to_string(spins));
}

TwoWayChoice::Sides VuvavorovUruraChooseGameReward::sides() const {
    return {.firstArea = "spr_touch1",
            .secondArea = "spr_touch2",
            .firstTimeline = "choose_left",
            .secondTimeline = "choose_right",
            .closesItself = true};
}

void VuvavorovUruraChooseGameReward::answered(Side side) {
    // The popup holds its screen weakly; if the screen is gone the answer is dropped.
    if (VuvavorovUruraGameLayer* screen = m_parent.get()) {
        if (side == Side::First) {
            screen->setChooseGameRewardMode(VuvavorovUruraTrade::kTakeCoins, m_covertReward);
        } else {
            screen->setChooseGameRewardMode(VuvavorovUruraTrade::kKeepSpins, 0);
        }
    }
    sound().playEffectMusic("music_vuvavorovurura_choose_mode_frame.mp3");
}

void VuvavorovUruraChooseGameReward::closed() {
    // The screen observes this message by its literal text, so a change to kClosed must be made
    // there too.
    engine::post(kClosed);
}
