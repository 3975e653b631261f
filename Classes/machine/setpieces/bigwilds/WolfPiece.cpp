/*
 * Keeps a big wild and the symbols it has replaced in one grid, m_replacements, through the free
 * spins. playFixBigWildAni lets the wild rise once; playReplaceAni puts it in place if it is not
 * there yet, then swaps the prey cells for the best symbol. Cells already in the grid are passed
 * over, so each is replaced once until clearFixSymbol gives them all back.
 */
#include "machine/setpieces/bigwilds/WolfPiece.h"

#include "engine/core/Log.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/wins/LineDisplay.h"

using namespace machine;

namespace {
constexpr TAG_SYMBOL_TYPE kPrey = SYMBOL_SCORE_4;
constexpr float kBeat = 0.5f;
} // namespace

// The wild is stored under the bottom cell of its reel. The grid takes reel then row, while a
// MatrixPos holds row then reel.
bool WolfPiece::isFixBigWild() const {
    return m_replacements.get(outcome().getFixColNum(), 0) != nullptr;
}

// ---- The big wild rises.

void WolfPiece::playFixBigWildAni() {
    constexpr float kRiseSeconds = 0.7f;
    const int reel = outcome().getFixColNum();
    if (isFixBigWild() || !m_screen.reelUnit(reel)) {
        continueWithBlink(0);
        return;
    }
    m_screen.lines().hideAllValidLine();
    SymbolSpriteUnit* wild = fixOnReel(m_replacements, reel, art::kFirstReelWild);
    gameState().pushSprite(wild, reel, 0);
    // Starts one reel height down, so the whole wild rises into view. The queue goes on 1.7
    // seconds later: 0.7 for the rise and 1 in playBigWildAnima.
    wild->setY(-reelConfig().getReelHeigth());
    wild->run(
        act::sequence(act::moveTo(kRiseSeconds, reelFoot()), act::call(this, &WolfPiece::playBigWildAnima)));
}

void WolfPiece::playBigWildAnima() {
    animate(m_replacements, {{0, outcome().getFixColNum()}}, "actionframe");
    continueQueue(1);
}

// ---- It replaces its prey.

void WolfPiece::playReplaceAni() {
    m_vecFreeSpinFixSymbol = outcome().getAllFixSymbolPos();
    // Without the wild, one more beat puts it up first, so the prey reacts after 1 second instead
    // of 0.5.
    m_screen.runLater(
        isFixBigWild() ? &WolfPiece::playAddReplaceSymbolAni : &WolfPiece::playAddReplaceReelAni, kBeat);
}

void WolfPiece::playAddReplaceReelAni() {
    fixOnReel(m_replacements, outcome().getFixColNum(), art::kFirstReelWild);
    playSound("%s_appear.mp3");
    m_screen.runLater(&WolfPiece::playAddReplaceSymbolAni, kBeat);
}

SetPiece::Cells WolfPiece::cellsToReplace() const {
    Cells cells = m_vecFreeSpinFixSymbol;
    std::erase_if(cells, [this](const MatrixPos& cell) {
        const SymbolSpriteUnit* shown = gameState().getSprite(cell.y, cell.x);
        // Drops cells already held, cells without a sprite and symbols other than the prey.
        return m_replacements.get(cell.y, cell.x) || !shown || shown->symbolType() != kPrey;
    });
    return cells;
}

void WolfPiece::playAddReplaceSymbolAni() {
    constexpr float kHowlDelay = 0.2f;
    for (const MatrixPos& cell : cellsToReplace()) {
        SymbolSpriteUnit* prey = gameState().getSprite(cell.y, cell.x);
        prey->runAnimation(ANIM_ACTION_2);
        prey->run(act::after(kHowlDelay, [] { playAniChange(); }));
    }
    m_screen.runLater(&WolfPiece::addReplaceSymbol, m_vecFreeSpinFixSymbol.empty() ? 0 : 1.5f);
}

void WolfPiece::playAniChange() {
    playSound("%s_wolf_appear.mp3");
}

void WolfPiece::addReplaceSymbol() {
    for (const MatrixPos& cell : m_vecFreeSpinFixSymbol) {
        engine::log::debug("{}", fmt::sprintf("m_vecFreeSpinFixSymbol %d %d ", cell.x, cell.y));
    }
    // The cells are worked out again here, and before fix fills the grid, since afterwards they
    // would count as held.
    fix(m_replacements, cellsToReplace(), SymbolInfoTag::named(themed(art::kBestSymbol), SYMBOL_SCORE_9));
    // Registers the whole grid, including the wild and the symbols of earlier spins.
    registerFixed(m_replacements, fixedCells(m_replacements));
    continueWithBlink(kBeat);
}

void WolfPiece::clearFixSymbol() {
    outcome().setFixBigWildState(false);
    // Reads the grid, so it has to come before the release.
    onRows(fixedCells(m_replacements), &SlotReelLayer::reloadFixSymbol);
    release(m_replacements);
}
