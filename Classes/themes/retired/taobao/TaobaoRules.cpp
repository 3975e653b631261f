#include "themes/retired/taobao/TaobaoRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <cmath>

using namespace rulekit;

namespace {

constexpr int kPaySymbols = 9;

} // namespace

// ---- While the outcome is drawn.

void TaobaoRules::drawn(Spin& spin) {
    m_scatterPos = kNoCell;
    m_dir = TAOBAO_DIR_NONE;
    m_runsFromBonuses = false;
    const std::vector<MatrixPos> scatters = spin.grid.holding({SYMBOL_SCATTER});
    if (scatters.empty()) {
        return;
    }
    // Cells are listed reel by reel, the bottom row first: the first scatter decides the line.
    m_scatterPos = scatters.front();
    initChangeWildDir(spin);
    if (spin.effects.contains(EFFECT_BONUS)) {
        changeBonusPos(spin);
        repeatAddEffectKeepingBonus(spin);
        m_runsFromBonuses = true;
    }
}

void TaobaoRules::initChangeWildDir(Spin& spin) {
    m_dir = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneBoolTag) != 0 ? TAOBAO_DIR_ROW
                                                                                       : TAOBAO_DIR_REEL;
}

void TaobaoRules::changeBonusPos(Spin& spin) const {
    for (const MatrixPos& bonus : spin.grid.holding({SYMBOL_BONUS})) {
        if (m_dir == TAOBAO_DIR_ROW && bonus.x == m_scatterPos.x) {
            // The cell takes a pay symbol, and the bonus another row of the same reel, drawn again until it
            // is not the scatter's; a reel of one row keeps its bonus where it is.
            if (spin.grid.rowsOn(bonus.y) > 1) {
                spin.grid.put(bonus, Draw::below(spin.random, kPaySymbols));
                const std::optional<int> row =
                    drawBelowFitting(spin.random, spin.grid.rowsOn(bonus.y),
                                     [&](int other) { return other != m_scatterPos.x; });
                spin.grid.put({.x = *row, .y = bonus.y}, SYMBOL_BONUS);
            }
        } else if (m_dir == TAOBAO_DIR_REEL && bonus.y == m_scatterPos.y) {
            // A reel that shows no bonus and no scatter; with none the bonus stays.
            const std::vector<int> reels = reelsWithout(spin.grid, {SYMBOL_BONUS, SYMBOL_SCATTER});
            if (!reels.empty()) {
                spin.grid.put(bonus, Draw::below(spin.random, kPaySymbols));
                const int reel = Draw::pick(spin.random, reels);
                spin.grid.put({.x = Draw::below(spin.random, spin.grid.rowsOn(reel)), .y = reel},
                              SYMBOL_BONUS);
            }
        }
    }
}

// ---- When the reels have stopped.

void TaobaoRules::preStoreEffectDate() {
    m_scatterPosStore = m_scatterPos;
    m_dirStore = m_dir;
}

std::vector<MatrixPos> TaobaoRules::sweptCells(const SymbolGrid& grid) const {
    std::vector<MatrixPos> cells;
    if (m_dir == TAOBAO_DIR_ROW) {
        for (int reel = 0; reel < grid.reels(); ++reel) {
            if (m_scatterPos.x < grid.rowsOn(reel)) {
                cells.push_back({.x = m_scatterPos.x, .y = reel});
            }
        }
    } else {
        cells = cellsOfReel(grid, m_scatterPos.y);
    }
    return cells;
}

void TaobaoRules::stopped(Spin& spin) {
    preStoreEffectDate();
    m_changeWildPos.clear();
    m_sweepWin = 0;
    if (m_scatterPos.y == -1) {
        return;
    }
    m_wildScores.clear();
    int halves = 0;
    for (const MatrixPos& cell : sweptCells(spin.grid)) {
        m_changeWildPos.push_back(cell);
        spin.grid.put(cell, SYMBOL_WILD);
        const float score =
            kWildScores.at(static_cast<std::size_t>(Draw::below(spin.random, kWildScores.size())));
        m_wildScores.push_back(score);
        halves += static_cast<int>(std::lround(score * 2));
    }
    m_sweepWin = spin.bet.total * halves / 2;

    // The awards that the reels showed stand: the sweep only adds wilds to the lines.
    const bool freeSpins = spin.effects.contains(EFFECT_FREE_SPIN);
    const int awarded = spin.freeSpins.awarded;
    repeatAddEffectKeepingBonus(spin);
    if (freeSpins && !spin.effects.contains(EFFECT_FREE_SPIN)) {
        spin.effects.add(EFFECT_FREE_SPIN);
        spin.freeSpins.awarded = awarded;
    }
    spin.effects.add(kSweep);
}
