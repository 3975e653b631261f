/*
 * Keeps wilds standing over the reels from one spin to the next, in two separate stores. The
 * shared grid m_arrFixWildMatrix takes the cells of m_vecSpecialWildPos:
 * playSpecialWildSymbolAnima changes the new ones on the reels, then addFixSpecialWildSymbol fixes
 * sprites there in one of three ways that the piece row selects. Held wilds leave that grid
 * through handToReels. The framed wilds of a gift choice live in the piece's own two grids, which
 * clearAllFixWildSymbol empties once reward spin mode is off.
 */
#include "machine/setpieces/wilds/HeldWildPiece.h"
#include "machine/setpieces/SetPieceRow.h"

#include "machine/freespins/RewardSpins.h"
#include "machine/screen/SpinState.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/setpieces/bigwilds/FixedBigWildPiece.h"

using namespace machine;

namespace {

bool hasFirstReelWild() {
    return setPieceRow().firstReelHeldWild;
}

/// Its cells name their symbol, and its screen animates them itself.
bool holdsTwoKinds() {
    return setPieceRow().holdsTwoKinds;
}

} // namespace

// ---- Wilds held through reward spins.

void HeldWildPiece::playSpecialWildSymbolAnima() {
    Cells fresh = shared().m_vecSpecialWildPos;
    // The list may name cells whose wild is held already, and those neither change nor sound
    // again. This has to read the grid before addFixSpecialWildSymbol fills it, or no cell would
    // count as fresh.
    std::erase_if(fresh,
                  [this](const MatrixPos& cell) { return shared().m_arrFixWildMatrix.get(cell.y, cell.x); });
    if (!holdsTwoKinds()) {
        onRows(fresh, &SlotReelLayer::playNormalWildToSpecialWild);
    } else if (m_screen.getGameMode()) { // The generic screen would take it for a queued effect, and pass on.
        m_screen.showGameSpecialEffect(EFFECT_SILENT_109);
    }
    if (!hasFirstReelWild()) {
        playSoundFor(fresh, "%s_change_effect.mp3");
    }
    m_screen.runLater(&HeldWildPiece::addFixSpecialWildSymbol);
}

void HeldWildPiece::addFixSpecialWildSymbol() {
    constexpr float kPause = 0.5f;
    SetPieceState& state = shared();
    if (hasFirstReelWild()) {
        holdWithFirstReelWild();
    } else if (holdsTwoKinds()) {
        holdWildsAndBestSymbols();
    } else {
        fix(state.m_arrFixWildMatrix, state.m_vecSpecialWildPos, wildInfo(art::kWild2));
        registerFixed(state.m_arrFixWildMatrix, state.m_vecSpecialWildPos);
    }
    continueWithBlink(hasFirstReelWild() ? 2 * kPause : kPause, kPause);

    m_screen.rewardSpins().keepTimerRunning();
    // Outside reward spin mode the wilds have no further spin to stand through, so they go to the
    // reels at once, or after half a second without a first-reel wild. This calls
    // clearFixWildSymbol directly and so ignores the row's keepsSpecialWilds.
    if (!m_screen.spinState().m_bRewardSpinMode) {
        m_screen.playTimeline("Default Timeline");
        m_screen.runLater(&HeldWildPiece::clearFixWildSymbol, hasFirstReelWild() ? 0 : kPause);
        playMachineMusic();
    }
}

// A cell's y is its reel and its x its row. One sprite at row 0 stands for the whole of reel 0,
// while the other reels get a wild per cell.
void HeldWildPiece::holdWithFirstReelWild() {
    SpriteGrid& held = shared().m_arrFixWildMatrix;
    const Cells& cells = shared().m_vecSpecialWildPos;
    if (contains(cells, MatrixPos{0, 0}) && !held.get(0, 0)) {
        fixOnReel(held, 0, art::kFirstReelWild);
    }
    const Cells added = fix(held, cells, wildInfo(art::kWild2));
    for (const MatrixPos& cell : added) {
        // Cells added on reel 0 are marked as held in the grid, but stay invisible, since the
        // reel's single sprite stands for them.
        held.get(cell.y, cell.x)->setVisible(cell.y != 0);
    }
    playSoundFor(added, "%s_change_to_wild2.mp3");
    for (const MatrixPos& cell : cells) {
        // Each cell of reel 0 registers the sprite of row 0, the visible one. Row 2 of reel 0
        // gives held.get(0, 0), while row 2 of reel 3 gives held.get(3, 2).
        gameState().pushSprite(held.get(cell.y, cell.y == 0 ? 0 : cell.x), cell.y, cell.x);
    }
}

// Cells are fixed one by one, because fix takes one symbol info for its whole list and stateA can
// differ between cells. The info is kept across passes, so a cell with neither state uses the one
// before it.
void HeldWildPiece::holdWildsAndBestSymbols() {
    SymbolInfoTag info = wildInfo(art::kWild);
    for (const MatrixPos& cell : shared().m_vecSpecialWildPos) {
        if (cell.stateA == SYMBOL_SCORE_9) {
            info = SymbolInfoTag::named(themed(art::kBestSymbol), SYMBOL_SCORE_9);
        } else if (cell.stateA == SYMBOL_WILD) {
            info = wildInfo(art::kWild);
        }
        fix(shared().m_arrFixWildMatrix, {cell}, info);
    }
    registerFixed(shared().m_arrFixWildMatrix, shared().m_vecSpecialWildPos);
}

// ---- Their release.

void HeldWildPiece::handToReels(const Cells& cells) {
    // The reel's own cell is reloaded first, so that it has its wild by the time the held sprite
    // over it is released.
    onRows(cells, &SlotReelLayer::reloadSpecialWildSymbolTwo);
    release(shared().m_arrFixWildMatrix, cells);
}

void HeldWildPiece::clearFixWildSymbol() {
    handToReels(fixedCells(shared().m_arrFixWildMatrix));
}

void HeldWildPiece::clearSpecialWildSymbol() {
    if (!setPieceRow().keepsSpecialWilds) {
        clearFixWildSymbol();
    }
}

void HeldWildPiece::removeInlineBigWild() {
    for (int reel = 0; reel <= lastReel(); ++reel) {
        // A reel-high wild is looked up by its row 0. With wilds held on reels 1 and 3 and only
        // reel 3 listed as not in line, reel 1 is released and reel 3 stays.
        if (shared().m_arrFixWildMatrix.get(reel, 0) && !contains(outcome().getVecBonusNotInLine(), reel)) {
            clearSpecialWildSymbolInCol(reel);
        }
    }
}

void HeldWildPiece::clearSpecialWildSymbolInCol(int reel) {
    playMachineMusic();
    handToReels({{0, reel}});
}

// ---- The framed wilds of a gift choice.

void HeldWildPiece::getFixWildInfoAndPlayFixWildAnima() {
    m_chosenCells = listedCells(featureKey::kChoiceSymbolPos);
    m_screen.rewardSpins().setRewardSpinInfo();
    // Both branches lead to playNextRewardSpin. This one lays the framed wilds first, and
    // fixWildSymbol then starts the spin.
    if (!m_chosenCells.empty() && gameState().getRewardAutoSpinNum() != 0) {
        m_screen.runLater(&HeldWildPiece::fixWildSymbol);
    } else {
        m_screen.runLater(&RewardSpins::playNextRewardSpin);
    }
}

void HeldWildPiece::fixWildSymbol() {
    Cells added;
    for (const MatrixPos& cell : m_chosenCells) {
        const SymbolSpriteUnit* stopped = m_screen.getReelCopySymbol(cell);
        // The stopped symbol supplies the position, so a cell without one is passed over. A cell
        // that has its wild is skipped too, which keeps a repeated cell from getting a second wild
        // and frame.
        if (!stopped || m_chosenWilds.get(cell.y, cell.x)) {
            continue;
        }
        SymbolSpriteUnit* wild = makeWild(art::kWild2);
        SymbolSpriteUnit* frame = getFixFrameUnit();
        for (SymbolSpriteUnit* node : {wild, frame}) {
            node->setPosition(stopped->positionIn(&npcLayer()));
            npcLayer().addChild(node);
        }
        wild->runAnimation(ANIM_ACTION);
        m_chosenWilds.set(cell.y, cell.x, wild);
        m_chosenFrames.set(cell.y, cell.x, frame);
        added.push_back(cell);
    }
    playSoundFor(added, "xmas_fix_wild_symbol.mp3");
    m_screen.runLater(&RewardSpins::playNextRewardSpin, 0.1f);
}

SymbolSpriteUnit* HeldWildPiece::getFixFrameUnit() {
    return makeWild("XmasFixed.ccbi");
}

void HeldWildPiece::clearAllFixWildSymbol() {
    if (m_screen.spinState().m_bRewardSpinMode) {
        return;
    }
    m_screen.part<FixedBigWildPiece>().removeFixBigWild();
    release(m_chosenWilds);
    for (const MatrixPos& cell : fixedCells(m_chosenFrames)) {
        SymbolSpriteUnit* frame = m_chosenFrames.get(cell.y, cell.x);
        frame->runAnimation(ANIM_ACTION_1);
        frame->run(act::after(1, act::removeSelf()));
    }
    // Only the grid lets go of the frames here. Each node plays its closing animation and removes
    // itself a second later.
    m_chosenFrames.clear();
}
