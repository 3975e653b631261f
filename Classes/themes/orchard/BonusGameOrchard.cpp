/*
 * Runs the apple-picking jackpot scene on top of TreeJackpotGame, which supplies the board and the
 * items. The board opens once the layout has loaded, and entering the scene starts the music and
 * observes the result. showOtherSymbol then reveals the unpicked apples and works out the jackpot,
 * and two seconds later showGameOver passes the coins and the tier to the result popup.
 */
#include "themes/orchard/BonusGameOrchard.h"

#include "bonus/BonusScene.h"
#include "engine/scene/Scene.h"
#include "machine/MachineServices.h"
#include "themes/orchard/OrchardBonusGameJiesuan.h"

using namespace machine;

namespace {

constexpr float kResultDelay = 2;

/// On the tree games' own board (`JackpotDeal::drawTreeGame`): five to nine picks for the level table's tier.
constexpr TreeJackpotGame<BonusRewardOrchard>::Row kHarvest{
    .itemLayout = "OrchardNewRewardNode.ccbi",
    .introSeconds = 3.5f,
    .hintOneIn = 3,
    .hintTimeline = "actionframe",
};

} // namespace

engine::Scene* BonusGameOrchard::scene() {
    return bonusscene::load<BonusGameOrchard>("OrchardNewBonusLayer", "OrchardNewBonusGame");
}

BonusGameOrchard::BonusGameOrchard() : TreeJackpotGame(kHarvest) {}

void BonusGameOrchard::bind(engine::LayoutBinder& layout) {
    TreeJackpotGame::bind(layout);
    m_jackpots.bind(layout);
}

void BonusGameOrchard::onNodeLoaded() {
    openBoard();
}

void BonusGameOrchard::onEnter() {
    sound().playBackgroudMusic("OrchardNew_bonus_bg.mp3");
    observeResult();
}

void BonusGameOrchard::showOtherSymbol() {
    for (BonusRewardOrchard* apple : items()) {
        // An apple that can still be touched was not picked, as onPicked clears that flag. It
        // takes its hidden tier first, because the dimmed picture is chosen by it.
        if (apple && apple->getCantouch()) {
            takeHiddenTier(*apple);
            apple->setSprJackpotType(apple->getJackpotType(), true);
            apple->runAnimationByName("actionframe4");
        }
    }
    gatherWinItems("actionframe3");
    jackpotCalculate();
    scheduleOnce(&BonusGameOrchard::showGameOver, kResultDelay);
}

void BonusGameOrchard::showGameOver() {
    sound().playEffectMusic("OrchardNew_jackpotwin.mp3");
    if (OrchardBonusGameJiesuan* result = OrchardBonusGameJiesuan::open(resultHolder())) {
        result->setJackpotWinData(jackpotWinCoin(), winJackpotType());
    } else {
        // Without a popup there is nothing to dismiss, so the scene is popped here.
        popJackpotScene();
    }
}
