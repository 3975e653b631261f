#include "themes/retired/dedad/DedadRules.h"

#include "themes/common/CellRules.h"

#include <algorithm>

using namespace rulekit;

// ---- While the outcome is drawn.

void DedadRules::beforeLines(Spin& spin) {
    pushWave(spin.grid, spin.random);
}

void DedadRules::pushWave(SymbolGrid& grid, engine::Random& random) const {
    // The wave's follow-up is the kept grid pushed on, which the game then prices as it is.
    if (m_wavePending) {
        replaceWithPaySymbols(random, grid, SYMBOL_SCATTER);
        shiftKeptGrid(grid);
    }
}

void DedadRules::drawn(Spin& spin) {
    if (!m_wavePending && spin.freeSpins.awarded > 0) {
        replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
        breakFirstTwoReels(spin);
    }
    const bool rewritten = spin.grid.anyWritten();
    // A spin that neither follows a wave nor awards free spins most often stands as the game priced it.
    if (rewritten || !pricingAgainKeepsSpin(spin) || awardsFreeSpins(spin)) {
        spin.evaluateLines();
    }
    spin.reelRuns = keepPriced(spin.grid, rewritten);
}

ReelRuns DedadRules::keepPriced(const SymbolGrid& grid, bool rewritten) {
    m_pricedGrid = grid;
    // The reels run long for the scatters on the lines. The game's pricing marked them so, and a bonus's
    // lines too: on the grid that it priced, showing none, the marks stand.
    const bool marksStand = m_reelsMarkedOnGrid && !rewritten && !grid.shows(SYMBOL_BONUS);
    return marksStand ? ReelRuns::Kept : ReelRuns::FromScatters;
}

void DedadRules::shiftKeptGrid(SymbolGrid& grid) const {
    if (!m_keptGrid) {
        return;
    }
    for (int reel = grid.reels() - 1; reel >= 1; --reel) {
        for (int row = 0; row < grid.rowsOn(reel); ++row) {
            const MatrixPos cell{.x = row, .y = reel};
            const MatrixPos from{.x = row, .y = reel - 1};
            if (m_keptGrid->contains(from)) {
                grid.put(cell, m_keptGrid->at(from));
            }
        }
    }
}

void DedadRules::breakFirstTwoReels(Spin& spin) {
    std::vector<TAG_SYMBOL_TYPE> first;
    for (const MatrixPos& cell : cellsOfReel(spin.grid, 0)) {
        if (const TAG_SYMBOL_TYPE type = spin.grid.at(cell); type != SYMBOL_SCATTER) {
            first.push_back(type);
        }
    }
    const auto shared = [&first](int type) { return std::ranges::find(first, type) != first.end(); };
    for (const MatrixPos& cell : cellsOfReel(spin.grid, 1)) {
        if (shared(spin.grid.at(cell))) {
            // Reel 0 shows three symbols at most, so six pay symbols are always left to draw from.
            if (const std::optional<int> type = drawBelowFitting(
                    spin.random, kPaySymbolCount, [&shared](int drawn) { return !shared(drawn); })) {
                spin.grid.put(cell, *type);
            }
        }
    }
}

// ---- When the reels have stopped.

void DedadRules::stopped(Spin& spin) {
    const bool awarded = spin.effects.contains(EFFECT_FREE_SPIN);
    const bool ends = spin.effects.contains(EFFECT_FREE_SPIN_OVER);
    // The reels stop on the grid priced while it was drawn.
    if (stopPricesAgain(awardsFreeSpins(spin))) {
        repeatAddEffectUnlessPriced(spin, m_pricedGrid);
    }
    settleStop(spin.effects, spin.grid, !spin.wins.empty(), spin.mode.inFreeSpins, awarded, ends);
}

void DedadRules::stoppedAsPriced(EffectQueue& effects, const SymbolGrid& grid, bool won, bool inFreeSpins) {
    settleStop(effects, grid, won, inFreeSpins, effects.contains(EFFECT_FREE_SPIN),
               effects.contains(EFFECT_FREE_SPIN_OVER));
}

void DedadRules::settleStop(EffectQueue& effects, const SymbolGrid& grid, bool won, bool inFreeSpins,
                            bool awarded, bool ends) {
    m_pricedGrid.reset();
    if (ends && !awarded) {
        m_freeSpinEndDeferred = true;
        effects.remove(EFFECT_FREE_SPIN_OVER);
    }
    m_inFreeSpin = inFreeSpins || m_freeSpinEndDeferred;
    if (awarded) {
        return;
    }
    if (won) {
        m_wavePending = true;
        ++m_multiple;
        effects.add(kMultiplierBadge);
        effects.add(kWave);
        m_keptGrid = grid;
        return;
    }
    if (m_freeSpinEndDeferred) {
        effects.add(EFFECT_FREE_SPIN_OVER);
    }
    m_freeSpinEndDeferred = false;
    m_wavePending = false;
    m_multiple = 0;
    m_keptGrid.reset();
}
