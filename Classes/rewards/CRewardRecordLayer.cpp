/*
 * Pays out a finished run of the reward ladder or passes the sum on to the win multiplier. The
 * amount is settled once, in show, and both ways out work from it. When the popup opens, the user
 * record must still hold the run's step beside the older best, because comparing them picks the
 * prize and the record timeline.
 */
#include "rewards/CRewardRecordLayer.h"

#include "machine/screen/GameMainLayer.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/wins/BigWinEnhance.h"
#include "rewards/RewardServices.h"
#include "state/Config.h"
#include "state/UserDataCenter.h"
#include "tables/ShippedRecords.h"

using namespace rewards;

CRewardRecordLayer* CRewardRecordLayer::create(GameMainLayer* screen, int step) {
    auto* popup = engine::loadLayoutAs<CRewardRecordLayer>("record_layer", "Orchard_Record");
    if (popup) {
        popup->m_screen = screen;
        popup->show(step);
    }
    return popup;
}

void CRewardRecordLayer::bind(engine::LayoutBinder& layout) {
    layout.member("recordLevel", m_stepLabel);
    layout.member("winLabel", m_winLabel);
    layout.member("highest_score_label", m_bestLabel);
    layout.member("lab_wheelnum", m_wheelsLabel);
    layout.member("spr_multi", m_wheelBadge);
    bindControl(layout, "menu_btn", m_menu);
    layout.callback("buyBtn", this, &CRewardRecordLayer::onBuy);
    layout.callback("collectBtn", this, &CRewardRecordLayer::onCollect);
    // Both bindings pay, so neither button closes the popup without the coins.
    layout.callback("button", this, &CRewardRecordLayer::onCollect);
}

void CRewardRecordLayer::show(int step) {
    const UserDataCenter& user = *UserDataCenter::ShareUserDataCenter();
    const RewardInfo& row = Config::SharedConfig()->getRewardLevelInfo(step);
    // With a best of 5, step 7 pays reward2, while step 5 only equals the best and pays reward1.
    m_coins = user.getRewardMaxLevel() < step ? row.reward2 : row.reward1;

    showAmount(m_stepLabel, step);
    // The stored best may still lag behind the step just reached, so the higher of the two is
    // shown.
    showAmount(m_bestLabel, std::max(user.getRewardMaxLevel(), user.getRewardNowLevel()));
    showAmount(m_winLabel, m_coins);
    showAmount(m_wheelsLabel, Privileges::multiplierWheels());
    showIf(m_wheelBadge, Privileges::multiplierWheels() != 0);
    if (user.getRewardMaxLevel() < user.getRewardNowLevel()) {
        playTimeline("record");
    }
}

void CRewardRecordLayer::onCollect() {
    playClickSound();
    gameState().addLastWin(m_coins);
    Privileges::grant(PrizeKind::Coins, m_coins);
    playRewardSound();
    announceInMachine();
    remove();
}

// Grants nothing here: the amount travels to the multiplier popup unpaid.
void CRewardRecordLayer::onBuy() {
    playClickSound();
    if (gameState().tournament.collectingFromList) {
        BigWinEnhance::open(parent(), parent(), NODE_ROULETTE_TYPE::RewardRecord, m_coins);
    } else {
        BigWinEnhance::open(LevelBgLayer::Instance(), m_screen, NODE_ROULETTE_TYPE::RewardRecord, m_coins);
    }
    // The multiplier popup resumes the machine's effects.
    CustomerLayer::remove();
}

void CRewardRecordLayer::remove() {
    // Held weakly, so the screen may be gone by now.
    if (m_screen) {
        m_screen->showNewAllEffect();
    }
    CustomerLayer::remove();
}
