#include "themes/retired/ruzovide/RuzovIdeRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

// ---- While the outcome is drawn.

void RuzovIdeRules::drawn(Spin& spin) {
    m_haveBonus = false;
    m_change.clear();
    m_freeSpin = spin.mode.inFreeSpins;
    if (m_freeSpin) {
        drawFreeSpin(spin);
    } else {
        drawBaseSpin(spin);
    }
    // The pay belongs to the grid that the reels show, also where only the bonus symbols were replaced.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

void RuzovIdeRules::drawFreeSpin(Spin& spin) {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    if (Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneBoolTag) == 0) {
        return;
    }
    const std::vector<MatrixPos> ordinary = ordinaryCells(spin.grid);
    if (ordinary.empty()) {
        return;
    }
    m_bonusPos = Draw::pick(spin.random, ordinary);
    spin.grid.put(m_bonusPos, SYMBOL_BONUS);
    m_haveBonus = true;
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCORE_9);
    // While the spin awards free spins, a reel that shows a scatter keeps it.
    std::vector<int> reels =
        spin.freeSpins.awarded < 1 ? reelsWithout(spin.grid, {}) : reelsWithout(spin.grid, {SYMBOL_SCATTER});
    const int count = std::min(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigPro),
                               static_cast<int>(reels.size()));
    for (int change = 0; change < count; ++change) {
        const int reel = Draw::take(spin.random, reels);
        // A row drawn again until it is not the bonus symbol's: a reel with no other row gets none.
        const std::optional<int> row = drawBelowFitting(spin.random, spin.grid.rowsOn(reel),
                                                        [this](int each) { return each != m_bonusPos.x; });
        if (row) {
            spin.grid.put({.x = *row, .y = reel}, SYMBOL_SCORE_9);
        }
    }
    m_change = spin.grid.holding({SYMBOL_SCORE_9});
}

void RuzovIdeRules::drawBaseSpin(Spin& spin) {
    const std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS});
    if (bonuses.empty()) {
        return;
    }
    m_haveBonus = true;
    m_bonusPos = bonuses.front();
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCORE_9);
    // Drawn below the row's declared total, as the outcome control's count of change wilds is.
    const int count = drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb);
    writeAtRandom(spin.random, spin.grid, spin.grid.notHolding({SYMBOL_SCATTER, SYMBOL_WILD, SYMBOL_BONUS}),
                  count, SYMBOL_SCORE_9);
    m_change = spin.grid.holding({SYMBOL_SCORE_9});
}

void RuzovIdeRules::replaceMatrPosToOther(engine::Random& random, SymbolGrid& grid, const MatrixPos& cell) {
    // Types 1 to 8, drawn again until one differs from the cell's.
    std::vector<TAG_SYMBOL_TYPE> types;
    for (TAG_SYMBOL_TYPE type = SYMBOL_SCORE_8; type <= SYMBOL_SCORE_1; ++type) {
        types.push_back(type);
    }
    const TAG_SYMBOL_TYPE current = grid.at(cell);
    grid.put(cell, *drawFitting(random, types, [current](TAG_SYMBOL_TYPE type) { return type != current; }));
}

// ---- When the reels have stopped.

void RuzovIdeRules::present() {
    m_changeStore = m_change;
    m_bonusPosStore = m_bonusPos;
}

void RuzovIdeRules::stopped(Spin& spin) {
    present();
    if (!m_haveBonus || m_change.empty()) {
        return;
    }
    for (const MatrixPos& cell : m_change) {
        if (m_freeSpin) {
            fillReel(spin.grid, cell.y, SYMBOL_WILD);
        } else {
            spin.grid.put(cell, SYMBOL_WILD);
        }
    }
    repeatAddEffect(spin);
    spin.effects.add(m_freeSpin ? kChangeToBigWild : kChangeToWild);
}
