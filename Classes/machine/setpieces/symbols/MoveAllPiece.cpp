/*
 * Runs the respin in which the grid slides one reel to the right. Copies of the stopped symbols
 * are laid over the reels, then a repeating timer waits for the screen to be idle and starts
 * either the respin or the next free spin. The flags in SpinState steer it: pending chooses the
 * way, and armed tells that the timer is already running.
 */
#include "machine/setpieces/symbols/MoveAllPiece.h"
#include "machine/setpieces/SetPieceRow.h"

#include "machine/freespins/FreeSpinRound.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/setpieces/PieceContext.h"

using namespace machine;

namespace {
constexpr int kInkTag = 124;
constexpr float kTick = 0.5f;
} // namespace

void MoveAllPiece::playDrawInVaild() {
    SpinState& spin = m_screen.spinState();
    spin.m_bMoveAllSymbolPending = true;
    endAutoSpin();
    // The music starts only if the flag was still unset, so a chain of respins does not restart
    // it.
    if (!std::exchange(spin.m_bResumeFreeSpinMusic, true)) {
        sound().playBackgroudMusic("move_spin_bg.mp3");
    }
    if (engine::Node* frame = m_screen.nodes().m_spriteReelBg) {
        frame->setZOrder(1);
    }
    // The copies of the step before must go first, as the loop fills every cell of the grid anew.
    release(m_copies);
    for (int reel = 0; reel <= lastReel(); ++reel) {
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            SymbolSpriteUnit* copy =
                SymbolSpriteUnit::create(reels::symbolInfo(reelConfig().symbolAt(row, reel)));
            copy->setPosition(cellCenter({row, reel}));
            m_screen.addChild(copy);
            m_copies.set(reel, row, copy);
        }
    }
    m_screen.runLater(&MoveAllPiece::recoverPushSprite);
}

void MoveAllPiece::recoverPushSprite() {
    registerFixed(m_copies, fixedCells(m_copies));
    continueWithLines(kTick);
    // An armed timer has outlived the last respin, and a second one would tick beside it.
    if (!m_screen.spinState().m_bMoveAllSymbolAutoArmed) {
        m_screen.runEvery(&MoveAllPiece::generatoMoveAllSymbolSpin, kTick);
    }
}

void MoveAllPiece::generatoMoveAllSymbolSpin() {
    SpinState& spin = m_screen.spinState();
    if (setPieceRow().stopsMovingAtFreeSpinEnd && reels::freeSpinsEndNow()) {
        m_screen.cancel(&MoveAllPiece::generatoMoveAllSymbolSpin);
        return;
    }
    // The screen is still busy; the next tick, half a second on, asks again.
    if (!spin.areGatesOpen()) {
        return;
    }
    if (!spin.m_bMoveAllSymbolPending && !isFreeSpinning()) {
        // The chain ran on from the last free spin and the round has ended since: there is no free spin to
        // hand back to, and the next spin is the player's to start and to pay for.
        spin.m_bMoveAllSymbolAutoArmed = false;
        m_screen.cancel(&MoveAllPiece::generatoMoveAllSymbolSpin);
        return;
    }
    // Closed before anything is scheduled, so that later ticks do not start the same spin twice.
    spin.closeGates();
    // A respin keeps the timer alive and armed, while the way back to the free spins disarms it
    // and cancels it below.
    spin.m_bMoveAllSymbolAutoArmed = spin.m_bMoveAllSymbolPending;
    if (spin.m_bMoveAllSymbolPending) {
        m_screen.runLater(&GameMainLayer::MoveAllSymbolToSpin, 2);
    } else {
        m_screen.cancel(&MoveAllPiece::generatoMoveAllSymbolSpin);
        m_screen.runLater(&FreeSpinRound::freeSpinAction, 2.5f);
        m_screen.runEvery(&FreeSpinRound::generatorFreeSpin, kTick);
    }
}

void MoveAllPiece::playMoveAllSymbolAnima() {
    constexpr float kSlideSeconds = 0.8f;
    SymbolSpriteUnit* ink = makeWild("PandaInk.ccbi");
    ink->setPosition(reelPointIn(&m_screen, 0, {}));
    m_screen.addChild(ink, 1, kInkTag);
    // The distance between two neighbouring reels on the same row. A cell's x is its row and its y
    // its reel.
    const engine::Vec2 step = cellCenter({0, 1}) - cellCenter({0, 0});
    for (const MatrixPos& cell : fixedCells(m_copies)) {
        SymbolSpriteUnit* copy = m_copies.get(cell.y, cell.x);
        copy->run(act::moveBy(kSlideSeconds, step));
        // The fade takes 0.4 of the slide's 0.8 seconds.
        if (cell.y == lastReel()) { // Nothing covers what slides out of the window.
            copy->run(act::fadeOut(kSlideSeconds / 2));
        }
    }
}

// Takes away the ink along with the copies, since playMoveAllSymbolAnima() adds a new one under
// the same tag.
void MoveAllPiece::clearInValidSymbol() {
    release(m_copies);
    m_screen.removeChildByTag(kInkTag);
}
