/*
 * Fills a machine screen's jackpot labels and swaps its bet tip. Both later methods rely on the
 * base step that `initJackpotData` fetches: one compares the chosen bet with it, the other passes
 * it to the tip.
 */
#include "jackpots/JackpotDisplay.h"

#include "engine/core/Log.h"
#include "jackpots/JackPotCenter.h"
#include "jackpots/JackpotTip.h"
#include "machine/MachineServices.h"

using namespace machine;

void JackpotDisplay::initJackpotData() {
    m_numbers.addTo(m_labelHolders, TierNumbers::Glyphs::Small);
    m_iCurrLevelBaseBet = JackPotCenter::getInstance()->getCurrentJackpotBaseBet(levelKey());
    engine::log::debug("mmmm m_iCurrLevelBaseBet = {}", m_iCurrLevelBaseBet);
}

void JackpotDisplay::updateJackpotData() {
    // Ladder steps are compared, not coins: with a base step of 5, step 5 already plays for the
    // jackpots and step 4 does not.
    const bool playsForJackpots = gameState().getLastBetValueIdx() >= m_iCurrLevelBaseBet;
    gameState().machine.jackpotBetFlag = playsForJackpots;
    if (playsForJackpots) {
        m_numbers.showInPlay(levelKey());
    } else {
        m_numbers.showAtTopBet(levelKey());
    }
}

void JackpotDisplay::addJackpotTip(bool unlocked) {
    constexpr int kUnlockedTag = 129;
    constexpr int kLockedTag = 130;
    constexpr int kTipZOrder = 1000;
    // An unlocked tip that is still up stays, while a locked one is replaced at each call.
    if (!m_tipHolder || (unlocked && m_tipHolder->child(kUnlockedTag))) {
        return;
    }
    m_tipHolder->removeChildByTag(kUnlockedTag);
    m_tipHolder->removeChildByTag(kLockedTag);
    m_tipHolder->addChild(JackpotTip::create(unlocked, m_iCurrLevelBaseBet), kTipZOrder,
                          unlocked ? kUnlockedTag : kLockedTag);
}
