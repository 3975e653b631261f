/*
 * Fixes wilds that appear in free spins and takes them off again at the end. The cells come from
 * the outcome, wait in m_cells for the next step, and end up in the shared grid
 * m_pFreeSpinWildSymbol, which the idle and clearing methods read.
 */
#include "machine/setpieces/wilds/FreeSpinWildPiece.h"
#include "machine/setpieces/SetPieceRow.h"

#include "machine/setpieces/PieceContext.h"

using namespace machine;

namespace {
constexpr const char* kLayout = "%s_Free_Wild";
}

void FreeSpinWildPiece::playFreeSpinChangeToWildEffect() {
    m_cells.clear();
    for (const structFreeSpinFixWild& wild : outcome().getVecStructFreeSpinFixWild()) {
        m_cells.push_back({wild.row, wild.reel});
    }
    m_screen.runLater(&FreeSpinWildPiece::addFreeSpinWildSymbol);
}

void FreeSpinWildPiece::addFreeSpinWildSymbol() {
    SpriteGrid& wilds = shared().m_pFreeSpinWildSymbol;
    const Cells added = fix(wilds, m_cells, wildInfo(kLayout));
    animate(wilds, added, "actionframe2");
    // Registers the whole list, while the animation and sound above are for newly added wilds.
    registerFixed(wilds, m_cells);
    playSoundFor(added, "%s_apear_wild.mp3");
    continueWithLines(added.empty() ? 0.5f : 1);
}

void FreeSpinWildPiece::setAnimaToIdle() {
    animate(shared().m_pFreeSpinWildSymbol, fixedCells(shared().m_pFreeSpinWildSymbol), "idleframe");
}

void FreeSpinWildPiece::clearFreeSpinWildSymbol() {
    // The cells must be listed before the release empties the grid, because the loop below still
    // needs them.
    const Cells cells = fixedCells(shared().m_pFreeSpinWildSymbol);
    release(shared().m_pFreeSpinWildSymbol);
    for (const MatrixPos& cell : cells) {
        // On these two the wilds ride out of the window with their reels.
        if (const SymbolSpriteUnit* stopped = m_screen.getReelCopySymbol(cell);
            stopped && setPieceRow().wildsRideWithReels) {
            SymbolSpriteUnit* wild = makeWild(kLayout);
            layOver(wild, *stopped);
            gameState().pushSprite(wild, cell.y, cell.x);
        }
    }
}
