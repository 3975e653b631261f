/*
 * Runs the settlement from layout to exit: binding fills the node members, entering turns the
 * amounts set beforehand into a win that is shown and paid, and a touch then picks one of two
 * exits. Both exits share a latch that nothing here opens again.
 */
#include "themes/common/BonusSettlement.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/wins/BigWinEnhance.h"
#include "rewards/Privileges.h"
#include "themes/common/FeatureCredit.h"

using namespace machine;

namespace {

/// Over the bonus game's own pictures and popups.
constexpr int kWheelZ = 1010;

} // namespace

void BonusSettlement::bind(engine::LayoutBinder& layout) {
    layout.member(m_members.bet, m_betLabel);
    layout.member(m_members.total, m_totalLabel);
    layout.member(m_members.win, m_winLabel);
    layout.member(m_members.collect, m_collect);
    layout.member(m_members.increase, m_increase);
    layout.member("spr_multi", m_wheelBadge);
    layout.member("lab_wheelnum", m_wheelCount);
}

void BonusSettlement::onNodeLoaded() {
    const int wheels = Privileges::multiplierWheels();
    ResultSteps::showAmount(m_wheelCount, wheels);
    showIf(m_wheelBadge, wheels != 0);
}

void BonusSettlement::onEnter() {
    CustomerLayer::onEnter();
    intSocreLable();
}

std::string BonusSettlement::totalText(std::int64_t total) const {
    return std::to_string(total);
}

// The win is worked out first because the label and the payment both read it: a bet of 500 and a
// total of 12 give 6000. Amounts set after the first entry are shown on the next one but not paid,
// as the flag is already up.
void BonusSettlement::intSocreLable() {
    m_win = m_bet * m_total;
    ResultSteps::showAmount(m_betLabel, m_bet);
    setLabel(m_totalLabel, totalText(m_total));
    ResultSteps::showAmount(m_winLabel, m_win);
    // Entering again (under a wheel's scene, say) must not pay again.
    if (!std::exchange(m_paid, true)) {
        FeatureCredit::payBonusGame(m_win);
    }
}

bool BonusSettlement::onTouchBegan(const engine::Touch& touch) {
    if (!m_canTouch) {
        return true;
    }
    if (isContainsTouchPoint(m_collect, touch)) {
        // Closed before the handler runs, so a second touch can neither post the end twice nor
        // stack another wheel.
        m_canTouch = false;
        buttonCollect();
    } else if (isContainsTouchPoint(m_increase, touch)) {
        m_canTouch = false;
        buttonRelease();
    }
    return true;
}

void BonusSettlement::buttonCollect() {
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    engine::post(FeatureMessage::kBonusOver);
}

engine::Node* BonusSettlement::buttonRelease() {
    // The wheel pays what it adds by the same rule, and ends the game when it closes.
    BigWinEnhance* wheel =
        parent() ? BigWinEnhance::create(parent(), NODE_ROULETTE_TYPE::BonusGame, m_win) : nullptr;
    // With touches already closed, no button could end the game any more, so the end is posted
    // here.
    if (!wheel) {
        engine::post(FeatureMessage::kBonusOver);
        return nullptr;
    }
    parent()->addChild(wheel, kWheelZ);
    return wheel;
}
