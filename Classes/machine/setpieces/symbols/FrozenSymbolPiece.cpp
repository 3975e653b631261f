/*
 * Lays ice over the first reel and freezes symbols where they land, in a grid that lasts until the
 * final clean-up. The ice is held in the shared state, so that the freezing and the clean-up both
 * find it. Thawing only plays a timeline; the sprites are released separately.
 */
#include "machine/setpieces/symbols/FrozenSymbolPiece.h"
#include "machine/setpieces/SetPieceRow.h"

#include "machine/setpieces/PieceContext.h"
#include "machine/setpieces/bigwilds/WolfPiece.h"
#include "machine/wins/WinFrames.h"

using namespace machine;

void FrozenSymbolPiece::playFirstReelFixAnima() {
    constexpr int kIceTag = 128;
    const Cells cells = lineLogic().getVecCurrFirstFixSymbolPos();
    // The ice is made once and stays; a later call only spends the delay.
    if (!shared().m_pFirstReelIce && !cells.empty()) {
        SymbolSpriteUnit* ice = makeWild("Score_%s_Big_Ice.ccbi");
        shared().m_pFirstReelIce = ice;
        ice->setTag(kIceTag);
        addToReel(ice, cells.front().y, reelFoot());
        ice->runAnimation(ANIM_ACTION_2);
        playSound("%s_first_fix_bg.mp3");
    }
    continueQueue(3.5f);
}

void FrozenSymbolPiece::playFixSymbolAnima() {
    // Here WolfPiece takes over the whole effect, and neither the cells nor the queue are touched.
    if (setPieceRow().wolfReplacesFixedSymbols) {
        m_screen.part<WolfPiece>().playReplaceAni();
        return;
    }
    m_vecFreeSpinFixSymbol = outcome().getVecFreeSpinFixSymbol();
    m_screen.runLater(&FrozenSymbolPiece::playFixSymbol);
}

void FrozenSymbolPiece::playFixSymbol() {
    const Cells added = fix(m_frozen, m_vecFreeSpinFixSymbol,
                            SymbolInfoTag::named(themed("Socre_%s_9_1.ccbi"), SYMBOL_SCORE_9));
    playSoundFor(added, "%s_symbol_frozen.mp3");
    // The ice answers only when a cell has newly frozen.
    if (shared().m_pFirstReelIce && !added.empty()) {
        shared().m_pFirstReelIce->runAnimation(ANIM_ACTION);
    }
    // A spin that freezes nothing new waits 1 second instead of 2.5, and the win frames keep to
    // the same delay.
    const float seconds = added.empty() ? 1 : 2.5f;
    continueQueue(seconds);
    m_screen.runLater(&WinFrames::displaySymbolFrame, seconds);
}

void FrozenSymbolPiece::frozenSymbolThaw() {
    m_screen.runLater(&FrozenSymbolPiece::frozenSymbolThawAnima);
}

void FrozenSymbolPiece::frozenSymbolThawAnima() {
    const Cells cells = fixedCells(m_frozen);
    animate(m_frozen, cells, "actionframe2");
    playSoundFor(cells, "%s_symbol_thaw_bg.mp3");
    continueQueue(2);
}

void FrozenSymbolPiece::cleanFisrtFixSymbolAndForzenSymbol() {
    // The shared pointer is emptied as the ice goes, which lets playFirstReelFixAnima() make new
    // ice later.
    if (SymbolSpriteUnit* ice = std::exchange(shared().m_pFirstReelIce, nullptr)) {
        ice->removeFromParent();
    }
    release(m_frozen);
}
