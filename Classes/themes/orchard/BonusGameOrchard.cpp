#include "themes/orchard/BonusGameOrchard.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "jackpots/JackPotCenter.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "themes/common/FeatureCredit.h"
#include "themes/orchard/BonusRewardOrchard.h"
#include "themes/orchard/OrchardBonusGameJiesuan.h"
#include "themes/orchard/OrchardHarvest.h"
#include "util/Draw.h"

using namespace machine;

namespace {

constexpr float kIntroSeconds = 3.5f;
constexpr float kHintInterval = 4;
constexpr float kRevealDelay = 2.5f;
constexpr float kResultDelay = 2;

} // namespace

engine::Scene* BonusGameOrchard::scene() {
    return engine::Scene::with(
        engine::loadLayoutAs<BonusGameOrchard>("OrchardNewBonusLayer", "OrchardNewBonusGame"));
}

void BonusGameOrchard::bind(engine::LayoutBinder& layout) {
    layout.member("touch_node", m_itemHolders);
    layout.member("node_over", m_resultHolder);
    m_jackpots.bind(layout);
}

void BonusGameOrchard::onNodeLoaded() {
    setBonusRewardScore();
    createRewardSymbol();
    schedule(&BonusGameOrchard::showWaitAi, kHintInterval);
    scheduleOnce(&BonusGameOrchard::setAllSymbolCanTouch, kIntroSeconds);
}

void BonusGameOrchard::onEnter() {
    sound().playBackgroudMusic("OrchardNew_bonus_bg.mp3");
    observe(FeatureMessage::kBonusOver, &BonusGameOrchard::popOrchardScene);
}

// ---- The board.

void BonusGameOrchard::setBonusRewardScore() {
    m_deal = OrchardHarvest::deal();
}

void BonusGameOrchard::createRewardSymbol() {
    for (int index = 0; index < JackpotDeal::kItems; ++index) {
        engine::Node* holder = m_itemHolders->childAt(index);
        BonusRewardOrchard* item = BonusRewardOrchard::createReward(this, "OrchardNewRewardNode.ccbi");
        if (holder && item) {
            item->setCantouch(false);
            holder->addChild(item);
            m_vecRewardItem.emplace_back(item);
        }
    }
    Draw::shuffle(m_vecRewardItem);
}

void BonusGameOrchard::setAllSymbolCanTouch() {
    for (BonusRewardOrchard* item : m_vecRewardItem) {
        item->setCantouch(true);
    }
}

void BonusGameOrchard::showWaitAi() {
    for (BonusRewardOrchard* item : m_vecRewardItem) {
        if (item->getCantouch() && Draw::chance(1, 3)) {
            item->runAnimationByName("actionframe");
        }
    }
}

void BonusGameOrchard::updateResultVec() {
    m_deal.picks.erase(m_deal.picks.begin());
    if (m_deal.picks.empty()) {
        updateRewardSymbol();
    }
}

void BonusGameOrchard::updateRewardSymbol() {
    SwallowTouchLayer::raise(this);
    scheduleOnce(&BonusGameOrchard::showOtherSymbol, kRevealDelay);
}

// ---- The end.

void BonusGameOrchard::showOtherSymbol() {
    SwallowTouchLayer::lift(this);
    for (auto hidden = m_deal.unpicked.begin(); BonusRewardOrchard * item : m_vecRewardItem) {
        if (item->getCantouch()) {
            item->setCantouch(false);
            item->setJackpotType(*hidden++);
            item->setSprJackpotType(item->getJackpotType(), true);
            item->runAnimationByName("actionframe4");
        } else if (item->getJackpotType() == m_deal.tier) {
            m_vecWinItem.emplace_back(item);
        }
    }
    for (BonusRewardOrchard* item : m_vecWinItem) {
        item->runAnimationByName("actionframe3");
    }
    jackpotCalculate();
}

void BonusGameOrchard::jackpotCalculate() {
    // Paid as the pool starts again, so that quitting before the result loses nothing.
    m_jackpotWinCoin = FeatureCredit::payJackpot(m_deal.tier);
    scheduleOnce(&BonusGameOrchard::showGameOver, kResultDelay);
}

void BonusGameOrchard::showGameOver() {
    sound().playEffectMusic("OrchardNew_jackpotwin.mp3");
    if (OrchardBonusGameJiesuan* result = OrchardBonusGameJiesuan::open(m_resultHolder)) {
        result->setJackpotWinData(m_jackpotWinCoin, m_deal.tier);
    } else {
        popOrchardScene();
    }
}

void BonusGameOrchard::popOrchardScene() {
    engine::director().popScene();
}
