/*
 * Offers the player the sum of two randomly drawn tiles, to be taken or drawn again until the
 * draws run out. Each draw flashes random pairs under a touch shield, then settles on a final
 * pair, lowers the shield and shows the offer. Taking it, or reaching the last draw, closes the
 * input, records the win at once and shows the result after a delay. The bonus-over message then
 * pops the scene.
 */
#include "themes/retired/zuza/ZuzaBonusGame.h"

#include "bonus/BonusScene.h"
#include "dialogs/NodeSetters.h"
#include "dialogs/SwallowTouchLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/ResultSteps.h"
#include "reels/SpecialSymbolUnit.h"
#include "state/DataCenter.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"

#include <fmt/format.h>

using namespace machine;

namespace {

/// The board's own shield while the tiles flash.
constexpr int kShieldTag = 6783;
constexpr int kShieldZ = 1000;

} // namespace

engine::Scene* ZuzaBonusGame::scene() {
    return bonusscene::load<ZuzaBonusGame>("zuza_bonus_game", "ZuzaBonusGame");
}

void ZuzaBonusGame::bind(engine::LayoutBinder& layout) {
    layout.member("scale_node", m_scaleNode);
    layout.member("label_win", m_labelWin);
    layout.member("label_step", m_labelStep);
    layout.member("touch_node", m_touchNode);
    layout.member("take_off", m_takeOff);
    layout.member("try_again", m_tryAgain);
}

void ZuzaBonusGame::onEnter() {
    // Leaving drops this observer and the touches, so both are set up on every entry, ahead of the
    // first-entry test.
    observe(FeatureMessage::kBonusOver, &ZuzaBonusGame::popZuzaBonusGame);
    enableTouches(kTouchPriority, true);
    if (m_scaleNode) {
        m_scaleNode->setScale(BaseUtil::widthScale());
    }
    // The exchange reads the flag and clears it in one step. A later entry returns here and keeps
    // the tiles, the offer and the draws left as they were.
    if (!std::exchange(m_isFirstEnter, false)) {
        return;
    }
    const std::vector<engine::Node*> places =
        m_touchNode ? m_touchNode->childrenOf() : std::vector<engine::Node*>{};
    // The loop stops at whichever runs out first, the tile values or the places in the layout.
    for (int index = 0; index < kTiles && index < std::ssize(places); ++index) {
        engine::Node* place = places[static_cast<std::size_t>(index)];
        const int value = kTileValues.at(static_cast<std::size_t>(index));
        SpecialSymbolUnit* tile = SpecialSymbolUnit::create(
            value == kDiamondValue ? "ZuzaBonusGameDiamond.ccbi" : "ZuzaBonusGameDollar.ccbi");
        if (!tile || !place->parent()) {
            continue;
        }
        tile->setPosition(place->position());
        place->parent()->addChild(tile);
        m_tiles.push_back(tile);
        m_drawOrder.push_back(index);
        tile->reloadLable1(value);
    }
    const auto button = [](const char* layout, engine::Node* place) -> SpecialSymbolUnit* {
        SpecialSymbolUnit* unit = SpecialSymbolUnit::create(layout);
        if (unit && place && place->parent()) {
            unit->setPosition(place->position());
            place->parent()->addChild(unit);
        }
        return unit;
    };
    m_takeButton = button("ZuzaBonusGameTake.ccbi", m_takeOff.get());
    m_tryAgainButton = button("ZuzaBonusGameTryAgain.ccbi", m_tryAgain.get());
    showLabels();
    // The shield is up before the first draw starts, so the buttons cannot be reached while the
    // tiles flash.
    createSwallowLayer();
    startDraw();
}

void ZuzaBonusGame::onExit() {
    unobserve(FeatureMessage::kBonusOver);
    setTouchEnabled(false);
}

// ---- A draw.

void ZuzaBonusGame::startDraw() {
    // The flashing repeats until playShanStopAni, scheduled once beside it, cancels it.
    schedule(&ZuzaBonusGame::playShanAni, kFlashEvery);
    scheduleOnce(&ZuzaBonusGame::playShanStopAni, kDrawSeconds);
}

void ZuzaBonusGame::shuffleDrawOrder() {
    Draw::shuffle(m_drawOrder);
}

void ZuzaBonusGame::playShanAni() {
    shuffleDrawOrder();
    // With fewer than two tiles nothing flashes, though the draw still ends and offers whatever
    // tile there is.
    if (m_drawOrder.size() < 2) {
        return;
    }
    for (std::size_t pick = 0; pick < 2; ++pick) {
        m_tiles[static_cast<std::size_t>(m_drawOrder[pick])]->playAnim("actionframe");
    }
}

void ZuzaBonusGame::playShanStopAni() {
    unschedule(&ZuzaBonusGame::playShanAni);
    removeSwallowLayer();
    // Each index stands once in the order, so the first two after a shuffle are never the same
    // tile. This fresh shuffle decides the offer; the pairs that flashed before have no bearing on
    // it.
    shuffleDrawOrder();
    // A new draw replaces the old offer and does not add to it: if its tiles were worth 5 and 10,
    // the offer would be 15 whatever was turned down before.
    m_offer = 0;
    for (std::size_t pick = 0; pick < 2 && pick < m_drawOrder.size(); ++pick) {
        const auto index = static_cast<std::size_t>(m_drawOrder[pick]);
        m_tiles[index]->playAnim("actionframe2");
        m_offer += kTileValues.at(index);
    }
    // A draw is counted as it settles and not when the button is pressed, so the opening draw uses
    // one up as well.
    --m_drawsLeft;
    showLabels();
    // After the last draw there is nothing left to choose, so the offer is accepted for the
    // player.
    if (m_drawsLeft == 0) {
        m_inputEnabled = false;
        keepFinalOffer();
        scheduleOnce(&ZuzaBonusGame::showBonusOverLayer, kPayAfterLastDraw);
    }
}

void ZuzaBonusGame::showLabels() {
    // Until the pay-out the offer is shown as the plain sum of the tiles, not yet multiplied by
    // the bet.
    setLabel(m_labelWin, gameState().changeNumToString(m_offer));
    setLabel(m_labelStep, fmt::format("{}", m_drawsLeft));
}

// ---- The buttons.

bool ZuzaBonusGame::hits(const SpecialSymbolUnit* button, engine::Vec2 world) {
    const engine::Sprite* area = button ? button->getTouchSprite() : nullptr;
    // The bounds are in the space of the area's parent, so the touch is converted to that space
    // before the test.
    return area && area->parent() && area->bounds().contains(area->parent()->toLocal(world));
}

std::vector<engine::Node*> ZuzaBonusGame::touchTargets() const {
    std::vector<engine::Node*> targets;
    // Once an offer is accepted no button counts as a target, which matches onTouchBegan refusing
    // the touch.
    if (!m_inputEnabled) {
        return targets;
    }
    for (const SpecialSymbolUnit* button : {m_tryAgainButton.get(), m_takeButton.get()}) {
        if (button && button->getTouchSprite()) {
            targets.push_back(button->getTouchSprite());
        }
    }
    return targets;
}

bool ZuzaBonusGame::onTouchBegan(const engine::Touch& touch) {
    if (!m_inputEnabled) {
        return false;
    }
    // The try-again button first: a touch on it never reaches the take button.
    if (hits(m_tryAgainButton.get(), touch.location)) {
        // The press is only noted here; the action waits for onTouchEnded.
        m_tryAgainPressed = true;
        m_tryAgainButton->playAnim("actionframe2");
        return true;
    }
    if (hits(m_takeButton.get(), touch.location)) {
        m_takePressed = true;
        m_takeButton->playAnim("actionframe2");
        return true;
    }
    return false;
}

void ZuzaBonusGame::onTouchEnded(const engine::Touch& /*touch*/) {
    // The flags set by the press decide what happens, and the place where the touch ends is not
    // read.
    if (m_tryAgainPressed) {
        // The shield rises before the new draw starts and stays until that draw settles.
        createSwallowLayer();
        for (SpecialSymbolUnit* tile : m_tiles) {
            tile->playAnim("idleframe");
        }
        startDraw();
        m_tryAgainButton->playAnim("actionframe");
    } else if (m_takePressed) {
        // Input closes first, so no further draw can change the offer during the delay before the
        // pay-out.
        m_inputEnabled = false;
        keepFinalOffer();
        scheduleOnce(&ZuzaBonusGame::showBonusOverLayer, kPayAfterTake);
        m_takeButton->playAnim("actionframe");
    }
    // Both flags are cleared so that the next release acts only on its own press.
    m_tryAgainPressed = false;
    m_takePressed = false;
}

// ---- The pay-out.

void ZuzaBonusGame::keepFinalOffer() {
    // The product is passed on without changing m_offer, because showBonusOverLayer multiplies it
    // again from the same base.
    ResultSteps::oweFeatureWin(m_offer * gameState().getTotalBetNum());
}

void ZuzaBonusGame::showBonusOverLayer() {
    // Here the offer itself becomes the amount, so this must run once and after keepFinalOffer.
    // With an offer of 15 and a total bet of 200 both give 3000; in the reverse order the recorded
    // win would be 600000.
    m_offer *= gameState().getTotalBetNum();
    gameState().addLastWin(fmt::format("{}", m_offer));
    gameState().bonus.bonusGameWin = m_offer;
    addChild(BonusGameOver::create(this), BonusGameOver::kZOrder);
}

void ZuzaBonusGame::popZuzaBonusGame() {
    engine::director().popScene();
}

void ZuzaBonusGame::createSwallowLayer() {
    // At most one shield is up at a time, and removal resets the pointer so that the next draw can
    // raise a new one.
    if (!m_swallowLayer) {
        m_swallowLayer = SwallowTouchLayer::raise(this, kShieldZ, kShieldTag);
    }
}

void ZuzaBonusGame::removeSwallowLayer() {
    if (m_swallowLayer) {
        m_swallowLayer->removeFromParent();
        m_swallowLayer = nullptr;
    }
}
