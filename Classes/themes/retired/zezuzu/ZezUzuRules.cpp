#include "themes/retired/zezuzu/ZezUzuRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

namespace {

bool listed(const std::vector<MatrixPos>& cells, const MatrixPos& cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

} // namespace

// ---- While the outcome is drawn.

void ZezUzuRules::drawn(Spin& spin) {
    m_bonusPos = kNoCell;
    const SymbolGrid before = spin.grid;
    if (m_repeatNext) {
        repeatValidSymbolToNextData(spin);
    }
    if (spin.grid.shows(SYMBOL_BONUS)) {
        replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
        const std::vector<MatrixPos> candidates =
            oneCellEachReel(spin.random, spin.grid, {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD});
        const int reel = Draw::weightedAfterFirst(spin.random, spin.level.vecSymbolShowCol);
        // A target reel that offers no cell gives a spin without a bonus.
        if (const auto found = std::ranges::find(candidates, reel, &MatrixPos::y);
            found != candidates.end()) {
            m_bonusPos = *found;
            spin.grid.put(m_bonusPos, SYMBOL_BONUS);
        }
    }
    repeatAddEffectIfChanged(spin, before);
}

void ZezUzuRules::repeatValidSymbolToNextData(Spin& spin) const {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    if (!m_keptGrid) {
        return;
    }
    for (const MatrixPos& cell : spin.grid.cells()) {
        if (!listed(m_inLinePos, cell) && m_keptGrid->contains(cell)) {
            spin.grid.put(cell, m_keptGrid->at(cell));
        }
    }
}

// ---- When the reels have stopped.

void ZezUzuRules::stopped(Spin& spin) {
    present();
    if (m_bonusPos.x >= 0) {
        fillReel(spin.grid, m_bonusPos.y, SYMBOL_WILD);
    }
    repeatAddEffect(spin);
    JudgeAllPosIsInLine(spin);
    m_repeatNext = !m_inLinePos.empty();
    if (m_repeatNext) {
        setVecValidSymbolInfo(spin);
        spin.effects.add(kFreeze);
    } else {
        m_keptGrid.reset();
    }
    if (m_bonusPos.x >= 0) {
        spin.effects.add(kBigWildReel);
    }
}

void ZezUzuRules::JudgeAllPosIsInLine(const Spin& spin) {
    m_keptGrid.reset();
    m_inLinePos.clear();
    m_notInLinePos.clear();
    for (const MatrixPos& cell : spin.grid.cells()) {
        (onWinningLine(spin, cell) ? m_inLinePos : m_notInLinePos).push_back(cell);
    }
    // A wild that wins carries the other wilds of its reel along: a tall wild is one symbol.
    const std::vector<MatrixPos> winning = m_inLinePos;
    for (const MatrixPos& cell : winning) {
        if (spin.grid.at(cell) != SYMBOL_WILD) {
            continue;
        }
        for (const MatrixPos& other : cellsOfReel(spin.grid, cell.y)) {
            if (spin.grid.at(other) == SYMBOL_WILD && !listed(m_inLinePos, other)) {
                m_inLinePos.push_back(other);
                std::erase(m_notInLinePos, other);
            }
        }
    }
}
