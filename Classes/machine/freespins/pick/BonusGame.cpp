/*
 * Runs a pick board from dealing its items to handing back the win. Entering places the items,
 * checks that the board can be played, and lets the subclass deal the scores. Each pick then comes
 * back through touchRewardSymble(), which adds the score, records the win as owed and either frees
 * the board or starts the reveal. The reveal leads by timer to the result, where the win is added
 * to the last win, and collecting pops the scene. A swallow layer blocks the board between these
 * steps.
 */
#include "machine/freespins/pick/BonusGame.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/pick/BonusReward.h"
#include "machine/freespins/results/ResultSteps.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"

#include <algorithm>
#include <utility>

using namespace machine;

namespace {

constexpr float kRevealDelay = 1;
constexpr float kResultDelay = 2;

} // namespace

void BonusGame::bind(engine::LayoutBinder& layout) {
    layout.member("touch_node", m_touchNode);
    layout.member("scale_node", m_scaleNode);
    layout.optionalMember("bonus_bet", m_betLabel);
    layout.optionalMember("bonus_multy", m_multiplierLabel);
    layout.optionalMember("bonus_win", m_winLabel);
    layout.optionalMember("bonus_step", m_stepLabel);
    layout.optionalMember("menu_btn", m_menu);
    layout.optionalMember("node_particle", m_particleNode);
    layout.callback("button", this, &BonusGame::buttonCollect);
    layout.callback("increase", this, &BonusGame::buttonRelease);
}

void BonusGame::onEnter() {
    observe(FeatureMessage::kBonusOver, &BonusGame::popScene);
    if (m_scaleNode) {
        m_scaleNode->setScale(BaseUtil::widthScale());
    }
    createRewardSymbol();
    // Checked after the items are made, since a missing place or a failed load shows only in the
    // finished list.
    if (!boardServes()) {
        // It gives the machine back with nothing, as a game whose layout cannot be read does.
        gameState().bonus.bonusGameWin = 0;
        // Popped from the scheduler instead of from inside the scene's own entering.
        scheduleOnce(&BonusGame::popScene, 0);
        return;
    }
    updateLabelScore();
    setBonusRewardScore();
}

bool BonusGame::boardServes() const {
    // A count of 0 means that none was named, and then the list's length is not compared.
    if (m_itemCount != 0 && std::ssize(m_items) != m_itemCount) {
        engine::log::fault("the pick board has places for {} of its {} items", m_items.size(), m_itemCount);
        return false;
    }
    return std::ranges::all_of(m_items, [](const BonusReward* item) { return item->hasTouchArea(); });
}

void BonusGame::onExit() {
    unobserveAll();
}

void BonusGame::createRewardSymbol() {
    const std::vector<engine::Node*> places = m_touchNode ? m_touchNode->childrenOf() : std::vector<Node*>{};
    // With fewer places than items the loop just stops early, and boardServes() finds the list too
    // short.
    for (int index = 0; index < m_itemCount && index < std::ssize(places); ++index) {
        if (BonusReward* item = BonusReward::createReward(this, m_itemLayout)) {
            item->setPosition(places[static_cast<std::size_t>(index)]->position());
            item->setCantouch(false);
            m_touchNode->addChild(item);
            m_items.emplace_back(item);
        }
    }
    // Only the list is shuffled, the nodes stay where they are. Scores dealt in list order
    // therefore land on random places.
    Draw::shuffle(m_items);
}

void BonusGame::setAllSymbolCanTouch() {
    for (BonusReward* item : m_items) {
        item->setCantouch(true);
    }
}

void BonusGame::updateLabelScore() {
    ResultSteps::showAmount(m_betLabel, m_betPerLine);
    ResultSteps::showAmount(m_multiplierLabel, m_multiplierTotal);
    ResultSteps::showAmount(m_winLabel, m_win);
    ResultSteps::showAmount(m_stepLabel, m_picksLeft);
}

void BonusGame::touchRewardSymble(int score) {
    countPick(score);
    updateLable();
    updateLabelScore();
}

// The win is worked out anew from the total: at a bet of 20 per line, scores of 3 and then 5 give
// 60 and then 160. It is recorded as owed before the pick is counted off.
void BonusGame::countPick(int score) {
    showBgAni(score);
    addSwallowLayer();
    m_multiplierTotal += score;
    m_win = m_multiplierTotal * m_betPerLine;
    keepWinSoFar();
    --m_picksLeft;
}

void BonusGame::keepWinSoFar() {
    // The exchange compares and stores in one step, so a pick that scores 0 does not record the
    // same win again.
    if (m_win != std::exchange(m_winKept, m_win)) {
        ResultSteps::oweFeatureWin(m_win);
    }
}

void BonusGame::updateLable() {
    removeSwallowLayer();
    // After the last pick the board is blocked again at once, so no further item can be picked
    // during the delay before the reveal.
    if (m_picksLeft <= 0) {
        addSwallowLayer();
        scheduleOnce(&BonusGame::showOtherSymbol, kRevealDelay);
    }
}

void BonusGame::showOtherSymbol() {
    removeSwallowLayer();
    for (BonusReward* item : m_items) {
        // A picked item has already become untouchable, so those still touchable are the ones left
        // over.
        if (item->getCantouch()) {
            item->setCantouch(false);
            item->runAnimationByName("actionframe2");
        }
    }
    scheduleOnce(&BonusGame::showGameOver, kResultDelay);
}

void BonusGame::showGameOver() {
    addLastWinScore();
    addChild(BonusGameOver::create(this), BonusGameOver::kZOrder);
}

void BonusGame::addLastWinScore() {
    // Catches a win that a subclass changed without countPick(); if it is unchanged, this does
    // nothing.
    keepWinSoFar();
    gameState().addLastWin(m_win);
    gameState().bonus.bonusGameWin = m_win;
}

void BonusGame::buttonCollect() {
    if (m_menu) {
        // Disabled first, so that a second press cannot pop another scene.
        m_menu->setTouchEnabled(false);
    }
    onTimelineEnd(nullptr);
    playClickSound();
    popScene();
}

void BonusGame::popScene() {
    engine::director().popScene();
}

void BonusGame::addSwallowLayer() {
    // At most one layer exists at a time, so repeated calls need only one removal.
    if (!m_swallowLayer) {
        m_swallowLayer = add<SwallowTouchLayer>();
    }
}

void BonusGame::removeSwallowLayer() {
    removeChild(m_swallowLayer);
    m_swallowLayer = nullptr;
}
