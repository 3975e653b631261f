#include "themes/zozovore/BonusGameZozoVore.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/ResultSteps.h"
#include "themes/common/FeatureCredit.h"
#include "themes/zozovore/BonusGameZozoVoreOver.h"
#include "themes/zozovore/BonusRewardZozoVore.h"
#include "util/Draw.h"

using namespace machine;

namespace {

constexpr float kHintInterval = 4;
constexpr float kRevealDelay = 2.5f;
constexpr float kOthersDelay = 2.8f;
constexpr float kAllDelay = 6.3f;
constexpr float kResultDelay = 6.8f;
/// Index 0 of "touch_node" holds no item.
constexpr int kFirstHolder = 1;

} // namespace

engine::Scene* BonusGameZozoVore::scene() {
    return engine::Scene::with(
        engine::loadLayoutAs<BonusGameZozoVore>("BonusGameStartLayer", "ZozoVore_BonusGame"));
}

void BonusGameZozoVore::bind(engine::LayoutBinder& layout) {
    layout.member("touch_node", m_touchNode);
    layout.member("bonus_game_node", m_bonusGameNode);
    layout.member("node_over", m_nodeOver);
    layout.member("zozoVoreBg", m_zozoVoreBg);
}

void BonusGameZozoVore::onEnter() {
    engine::Layer::onEnter();
    observe(FeatureMessage::kBonusOver, &BonusGameZozoVore::popZozoVoreScene);
    // The board is dealt once, when the game first opens; the result covering it enters nothing again.
    if (std::exchange(m_dealt, true)) {
        return;
    }
    sound().playEffectMusic("ZozoVore_bonus_game_start.mp3");
    setBonusRewardScore();
    createRewardSymbol();
    scheduleOnce(&BonusGameZozoVore::setAllSymbolCanTouch, kIntroSeconds);
}

void BonusGameZozoVore::onExit() {
    unobserveAll();
    engine::Layer::onExit();
}

// ---- The board.

void BonusGameZozoVore::setBonusRewardScore() {
    m_deal = JackpotDeal::drawTreeGame();
}

void BonusGameZozoVore::createRewardSymbol() {
    for (int index = 0; index < kItems; ++index) {
        engine::Node* holder = m_touchNode ? m_touchNode->childAt(index + kFirstHolder) : nullptr;
        BonusRewardZozoVore* item = BonusRewardZozoVore::createReward(this, "ZozoVore_BonusItem");
        if (holder && item) {
            item->setCantouch(false);
            holder->addChild(item);
            m_vecRewardItem.emplace_back(item);
        }
    }
    // Which item shows which of the tiers left at the end.
    Draw::shuffle(m_vecRewardItem);
    showWaitAi();
    schedule(&BonusGameZozoVore::showWaitAi, kHintInterval);
}

void BonusGameZozoVore::showWaitAi() {
    for (BonusRewardZozoVore* item : m_vecRewardItem) {
        if (item && item->getCantouch() && Draw::chance(1, 4)) {
            item->runAnimationByName("idleframe");
        }
    }
}

void BonusGameZozoVore::setAllSymbolCanTouch() {
    for (BonusRewardZozoVore* item : m_vecRewardItem) {
        if (item) {
            item->setCantouch(true);
        }
    }
    m_musicFade.fadeIn("ZozoVore_bonus_bg.mp3");
}

void BonusGameZozoVore::updateResultVec() {
    if (!m_deal.picks.empty()) {
        m_deal.picks.erase(m_deal.picks.begin());
    }
    if (m_deal.picks.empty()) {
        updateRewardSymbol();
    }
}

void BonusGameZozoVore::updateRewardSymbol() {
    SwallowTouchLayer::raise(this);
    scheduleOnce(&BonusGameZozoVore::showOtherSymbol, kRevealDelay);
}

// ---- The end.

void BonusGameZozoVore::showOtherSymbol() {
    SwallowTouchLayer::lift(this);
    // Only picked items carry a tier yet.
    for (BonusRewardZozoVore* item : m_vecRewardItem) {
        if (item && item->getJackpotType() == m_deal.tier) {
            m_vecWinItem.emplace_back(item);
            item->runAnimationByName("actionframe3");
        }
    }
    sound().playEffectMusic("ZozoVore_bonus_game_coin_action.mp3");
    jackpotCalculate();
    scheduleOnce(&BonusGameZozoVore::showOtherItem, kOthersDelay);
    scheduleOnce(&BonusGameZozoVore::showItemNodeOver, kAllDelay);
    scheduleOnce(&BonusGameZozoVore::showGameOver, kResultDelay);
}

void BonusGameZozoVore::jackpotCalculate() {
    // Paid as the pool starts again, in one write, so that quitting before the result loses nothing; inside
    // free spins it joins the round's win.
    m_jackpotWinCoin = FeatureCredit::payJackpot(m_deal.tier);
    // The pool that steers the return counts the jackpot as a win at the bet.
    ResultSteps::feedOddsPool(m_jackpotWinCoin);
}

void BonusGameZozoVore::showOtherItem() {
    auto hidden = m_deal.unpicked.begin();
    for (BonusRewardZozoVore* item : m_vecRewardItem) {
        if (!item) {
            continue;
        }
        if (item->getCantouch()) {
            item->setCantouch(false);
            if (hidden != m_deal.unpicked.end()) {
                item->setJackpotType(*hidden++);
            }
            item->setSprJackpotType(item->getJackpotType());
            item->runAnimationByName("actionframe4");
        } else if (item->getJackpotType() != m_deal.tier) {
            item->runAnimationByName("actionframe5");
        }
    }
}

void BonusGameZozoVore::showItemNodeOver() {
    for (BonusRewardZozoVore* item : m_vecRewardItem) {
        if (item) {
            item->runAnimationByName("actionframe7");
        }
    }
    for (BonusRewardZozoVore* item : m_vecWinItem) {
        if (item) {
            item->runAnimationByName("actionframe8");
        }
    }
}

void BonusGameZozoVore::showGameOver() {
    m_musicFade.cancel();
    sound().stopBackgroudMusic();
    sound().playEffectMusic("ZozoVore_bonus_game_end_dialog.mp3");
    if (BonusGameZozoVoreOver* result = BonusGameZozoVoreOver::create()) {
        result->setJackpotWinData(m_jackpotWinCoin, m_deal.tier);
        // "node_over" stands at the window's corner, where a full-window layer belongs.
        (m_nodeOver ? m_nodeOver.get() : static_cast<engine::Node*>(this))->addChild(result);
        if (m_bonusGameNode) {
            m_bonusGameNode->setVisible(false);
        }
    } else {
        // Without its result the game has paid, and ends.
        popZozoVoreScene();
    }
}

void BonusGameZozoVore::popZozoVoreScene() {
    unschedule(&BonusGameZozoVore::showWaitAi);
    m_vecRewardItem.clear();
    m_deal = {};
    engine::director().popScene();
}
