#include "themes/zozovore/BonusGameZozoVore.h"

#include "bonus/BonusScene.h"
#include "engine/scene/Scene.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "themes/zozovore/BonusGameZozoVoreOver.h"

using namespace machine;

namespace {

constexpr float kOthersDelay = 2.8f;
constexpr float kAllDelay = 6.3f;
constexpr float kResultDelay = 6.8f;

constexpr TreeJackpotGame<BonusRewardZozoVore>::Row kTreeJackpot{
    .itemLayout = "ZozoVore_BonusItem",
    // Index 0 of "touch_node" holds no item.
    .firstHolder = 1,
    .introSeconds = BonusGameZozoVore::kIntroSeconds,
    .hintOneIn = 4,
    .hintTimeline = "idleframe",
    .hintsAtOnce = true,
};

} // namespace

engine::Scene* BonusGameZozoVore::scene() {
    return bonusscene::load<BonusGameZozoVore>("BonusGameStartLayer", "ZozoVore_BonusGame");
}

BonusGameZozoVore::BonusGameZozoVore() : TreeJackpotGame(kTreeJackpot) {}

void BonusGameZozoVore::bind(engine::LayoutBinder& layout) {
    TreeJackpotGame::bind(layout);
    layout.member("bonus_game_node", m_bonusGameNode);
    layout.member("zozoVoreBg", m_zozoVoreBg);
}

void BonusGameZozoVore::onEnter() {
    engine::Layer::onEnter();
    observeResult();
    // The board is dealt once, when the game first opens; the result covering it enters nothing again.
    if (std::exchange(m_dealt, true)) {
        return;
    }
    sound().playEffectMusic("ZozoVore_bonus_game_start.mp3");
    openBoard();
}

void BonusGameZozoVore::setAllSymbolCanTouch() {
    TreeJackpotGame::setAllSymbolCanTouch();
    m_musicFade.fadeIn("ZozoVore_bonus_bg.mp3");
}

// ---- The end.

void BonusGameZozoVore::showOtherSymbol() {
    // Only picked coins carry a tier yet.
    gatherWinItems("actionframe3");
    sound().playEffectMusic("ZozoVore_bonus_game_coin_action.mp3");
    jackpotCalculate();
    // The pool that steers the return counts the jackpot as a win at the bet.
    ResultSteps::feedOddsPool(jackpotWinCoin());
    scheduleOnce(&BonusGameZozoVore::showOtherItem, kOthersDelay);
    scheduleOnce(&BonusGameZozoVore::showItemNodeOver, kAllDelay);
    scheduleOnce(&BonusGameZozoVore::showGameOver, kResultDelay);
}

void BonusGameZozoVore::showOtherItem() {
    for (BonusRewardZozoVore* coin : items()) {
        if (!coin) {
            continue;
        }
        if (coin->getCantouch()) {
            takeHiddenTier(*coin);
            coin->setSprJackpotType(coin->getJackpotType());
            coin->runAnimationByName("actionframe4");
        } else if (coin->getJackpotType() != winJackpotType()) {
            coin->runAnimationByName("actionframe5");
        }
    }
}

void BonusGameZozoVore::showItemNodeOver() {
    for (BonusRewardZozoVore* coin : items()) {
        if (coin) {
            coin->runAnimationByName("actionframe7");
        }
    }
    for (BonusRewardZozoVore* coin : winItems()) {
        if (coin) {
            coin->runAnimationByName("actionframe8");
        }
    }
}

void BonusGameZozoVore::showGameOver() {
    m_musicFade.cancel();
    sound().stopBackgroudMusic();
    sound().playEffectMusic("ZozoVore_bonus_game_end_dialog.mp3");
    if (BonusGameZozoVoreOver* result = BonusGameZozoVoreOver::create()) {
        result->setJackpotWinData(jackpotWinCoin(), winJackpotType());
        // "node_over" stands at the window's corner, where a full-window layer belongs.
        engine::Node* holder = resultHolder();
        (holder ? holder : static_cast<engine::Node*>(this))->addChild(result);
        if (m_bonusGameNode) {
            m_bonusGameNode->setVisible(false);
        }
    } else {
        // Without its result the game has paid, and ends.
        popJackpotScene();
    }
}
