/*
 * Lets a diamond announce the chosen symbol, then turns cells of the grid into it. The change
 * sprites lie in a grid of their own, and the reels beneath are reloaded shortly after. The list
 * of cells that may stay is taken with each change and used later by the clearing call, so the
 * change has to come first.
 */
#include "machine/setpieces/symbols/ChangedSymbolPiece.h"

#include "engine/core/Random.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/setpieces/layers/Overlays.h"

using namespace machine;

void ChangedSymbolPiece::playSymbolChangeAnima() {
    constexpr int kTag = 10013;
    m_chosenType = outcome().getEnumChooseSymbolType();
    DiamondAnima* diamond = DiamondAnima::create();
    if (diamond) {
        diamond->replaceSprite(m_chosenType);
        m_screen.addChild(diamond, kFigureZOrder, kTag);
    }
    playSound("diamond_change.mp3");
    playThen(diamond,
             fmt::format("action{}", Draw::below(engine::Random::decoration(), DiamondAnima::kTimelines)),
             [this] { m_screen.showNewAllEffect(); });
}

void ChangedSymbolPiece::playNeedFixSymbolAnima() {
    m_changeCells = outcome().getVecAllChangeSymbolPos();
    m_vecNeedFixSymbolPos = lineLogic().getVecCurrNeedFixSymbolPos();
    m_chosenType = outcome().getEnumChooseSymbolType();
    // The change sprite plays nothing as it is made: its first picture is no symbol until it is told which.
    SymbolInfoTag change = SymbolInfoTag::named(themed("%sChange.ccbi"), m_chosenType);
    change.animName[ANIM_IDLE].clear();
    // Only the cells that fix() returns are animated and sounded, while all the changed cells are
    // registered.
    const Cells added = fix(m_changed, m_changeCells, change);
    animate(m_changed, added, fmt::format("actionframe{}", m_chosenType));
    registerFixed(m_changed, m_changeCells);
    playSoundFor(added, "%s_symbol_up.mp3");
    m_screen.runLater(&ChangedSymbolPiece::reloadObpSprite, 0.5f);
}

void ChangedSymbolPiece::reloadObpSprite() {
    // The symbols on the reels are swapped while the sprites above them are already playing.
    onRows(m_changeCells, [this](SlotReelLayer& reel, int row) { reel.reloadObSprite(row, m_chosenType); });
    continueWithLines(1.5f);
}

void ChangedSymbolPiece::clearNotNeedFixSymbol() {
    Cells leaving = fixedCells(m_changed);
    // What remains is what goes: with cells A, B and C fixed and only B on the list, A and C are
    // released. An empty list releases them all.
    std::erase_if(leaving, [this](const MatrixPos& cell) { return contains(m_vecNeedFixSymbolPos, cell); });
    release(m_changed, leaving);
}

void ChangedSymbolPiece::clearChangedSymbols() {
    release(m_changed);
}
