/*
 * Plays the division of the wool balls and keeps the wild copies standing over the reels between
 * free spins. playDivide() takes the stopped spin's lists from the rules; if there are balls, they
 * open, the copies land on the layer over the reels, and the won wilds then return to their cells.
 * Without balls only that return is played. m_copyUnits holds the standing copies by reel and row
 * until they go back one by one or the round ends.
 */
#include "themes/woolball/WoolBallGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/CellLists.h"
#include "util/SoundEffectControl.h"

#include "themes/common/CellRules.h"
#include "themes/common/MachineScreen.h"
#include "themes/woolball/WoolBallMachine.h"
#include <algorithm>

using namespace machine;
using rulekit::holds;

namespace {

/// A copy over the reels, and the wild it leaves in its cell.
std::string copyLayout() {
    return "Socre_" + themeName() + "_Wild3.ccbi";
}

/// What a ball that has divided shows.
std::string dividedBallLayout() {
    return "Socre_" + themeName() + "_Wild4.ccbi";
}

} // namespace

void WoolBallGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(WoolBallRules::kDivide, now<&WoolBallGameLayer::playDivide>);
}

SymbolSpriteUnit* WoolBallGameLayer::copyOver(const MatrixPos& cell) const {
    // The bounds are tested before the array is indexed, so a cell outside the largest window
    // gives null.
    if (!isInsideLargestWindow(cell.y, cell.x)) {
        return nullptr;
    }
    return m_copyUnits[static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)].get();
}

// ---- 128: the division.

void WoolBallGameLayer::playDivide() {
    m_vecNotInLineCopy = rules().rules().shown().targets;
    m_vecWildPosCopy = rules().rules().shown().balls;
    m_vecDivideWildCopy = rules().rules().shown().fixedWilds;
    // With balls the effect lasts about 4 seconds: 1 until the copies land, 1 having passed before
    // the balls open, and 2 until the next effect. Without them the next effect follows after half
    // a second.
    if (!m_vecWildPosCopy.empty()) {
        runLater(&WoolBallGameLayer::playWildDivideAni, kOpenAfter);
        return;
    }
    // Fixed wilds can win on a spin that has no dividing balls, so their copies are put back on
    // this path too.
    runLater(&WoolBallGameLayer::removeInLineWild);
    runLater(&GameMainLayer::showNewAllEffect, kShortPathNext);
}

void WoolBallGameLayer::playWildDivideAni() {
    sound().playEffectMusic("sound_woolball_jumpup.mp3");
    for (const MatrixPos& ball : m_vecWildPosCopy) {
        if (SlotReelLayer* reel = reelLayer(ball.y)) {
            reel->openSpecialSymbol(ball.x);
        }
        runLater(&WoolBallGameLayer::addWildCopy, kBallOverlayAfter);
    }
    runLater(&WoolBallGameLayer::playDivideWildAni, kLandAfter);
}

void WoolBallGameLayer::playDivideWildAni() {
    engine::Node* npc = getNpcLayer();
    for (const MatrixPos& target : m_vecNotInLineCopy) {
        SymbolSpriteUnit* stopped = gameState().getSprite(target.y, target.x);
        if (!npc || !stopped || !stopped->parent()) {
            continue;
        }
        // Dropping the reference alone would leave an older copy on the layer as its child, so it
        // is removed before the slot is overwritten.
        removeCopy(target.y, target.x);
        SymbolSpriteUnit* copy = SymbolSpriteUnit::createWithName(copyLayout());
        // The symbol and its copy have different parents, so the position goes through world
        // coordinates to land exactly over the cell.
        copy->setPosition(npc->toLocal(stopped->parent()->toWorld(stopped->position())));
        copy->runAnimation(ANIM_ACTION_1);
        npc->addChild(copy);
        m_copyUnits[static_cast<std::size_t>(target.y)][static_cast<std::size_t>(target.x)] = copy;
    }
    if (!m_vecNotInLineCopy.empty()) {
        runLater(&WoolBallGameLayer::playWoolBallDownMusic, kNextEffectAfter);
    }
    // This follows the landing and spares a new copy as long as its target is among the fixed
    // wilds that stay.
    removeInLineWild();
    runLater(&GameMainLayer::showNewAllEffect, kNextEffectAfter);
}

// Runs 1.5 seconds after the balls open, half a second after playDivideWildAni() has begun landing
// the copies.
void WoolBallGameLayer::addWildCopy() {
    for (const MatrixPos& ball : m_vecWildPosCopy) {
        if (SlotReelLayer* reel = reelLayer(ball.y)) {
            reel->openSpecialSymbol(ball.x);
        }
        wildIntoCell(ball, dividedBallLayout());
    }
}

void WoolBallGameLayer::removeInLineWild() {
    for (int row = 0; row < kMaxRows; ++row) {
        for (int reel = 0; reel < kMaxReels; ++reel) {
            // In a MatrixPos x is the row and y the reel, while m_copyUnits, pushSprite() and
            // removeCopy() take the reel first: {.x = 2, .y = 4} is m_copyUnits[4][2].
            const MatrixPos cell{.x = row, .y = reel};
            if (!copyOver(cell) || holds(m_vecDivideWildCopy, cell)) {
                continue;
            }
            if (SymbolSpriteUnit* wild = wildIntoCell(cell, copyLayout())) {
                gameState().pushSprite(wild, reel, row);
            }
            // The copy goes even when the cell has no stopped symbol to receive the wild.
            removeCopy(reel, row);
        }
    }
}

void WoolBallGameLayer::playWoolBallDownMusic() {
    sound().playEffectMusic("sound_woolball_jumpdown.mp3");
}

// ---- The end of the round.

void WoolBallGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("npclayer", nodes().m_npcLayer);
}

void WoolBallGameLayer::clearFixUnitFreeSpinOver() {
    for (int row = 0; row < kMaxRows; ++row) {
        for (int reel = 0; reel < kMaxReels; ++reel) {
            if (copyOver({.x = row, .y = reel})) {
                wildIntoCell({.x = row, .y = reel}, copyLayout());
                removeCopy(reel, row);
            }
        }
    }
    // The rules forget their fixed wilds together with the screen's copies; otherwise the next
    // round would write wilds where no copy stands.
    rules().rules().clearInLineInfo();
}

SymbolSpriteUnit* WoolBallGameLayer::wildIntoCell(const MatrixPos& cell, const std::string& layout) {
    SlotReelLayer* reel = reelLayer(cell.y);
    SymbolSpriteUnit* stopped = reel ? reel->getSpUnitInRow(cell.x) : nullptr;
    if (!stopped) {
        return nullptr;
    }
    SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(layout);
    // As a child of the stopped symbol, the wild moves with it and needs no position of its own.
    stopped->addChild(wild, 1, ReelTag::kRowOverlay);
    return wild;
}

void WoolBallGameLayer::removeCopy(int reel, int row) {
    auto& copy = m_copyUnits[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)];
    if (copy) {
        copy->removeFromParent();
        // Emptying the slot makes copyOver() give null for this cell, which is how the other
        // methods know that nothing stands there.
        copy.reset();
    }
}

MachineScreen WoolBallMachine::screen() {
    return screenOf<WoolBallGameLayer>();
}
