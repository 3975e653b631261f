/*
 * Settles the machine's special cells in two phases. The draw restarts both cell lists, lets the
 * big-win scheduler take its turn, then either rewrites a free spin's grid or picks the cells that
 * the coins will hit. The stop hands those lists to the screen, turns the picked cells wild and
 * queues the effects that show it. The grid therefore keeps its drawn symbols under the coins
 * until the reels stand still.
 */
#include "themes/zivevozo/ZivevozoRules.h"

#include "util/Draw.h"

using namespace rulekit;

// ---- While the outcome is drawn.

const rulekit::ForcedBigWin ZivevozoRules::kBigWin = [] {
    using namespace rulekit;
    using namespace rulekit::cell;
    // The layout reads from the bottom row up: W stands once, in the second pattern's middle row
    // on the leftmost reel.
    constexpr int W = SYMBOL_WILD;
    return rulekit::ForcedBigWin{
        .first = {.rows = {{{1, 0, kR, 0, kR}, {0, kR, kR, kR, 0}, {kR, 1, kR, kR, 1}}}},
        .second = {.rows = {{{kR, kR, kR, kR, kR}, {W, 1, kR, kR, kR}, {1, 1, kR, 1, 1}}}},
        .ranges = {.random = SymbolRange{2, 7}},
    };
}();

void ZivevozoRules::drawn(Spin& spin) {
    m_bonusCells.restart();
    m_changeCells.restart();
    m_bigWins.randomBigWinInfo(spin);
    if (spin.mode.inFreeSpins) {
        drawFreeSpin(spin);
        return;
    }
    // With no bonus symbol on the grid, no count is drawn and no cell is picked.
    m_bonusCells.working() = spin.grid.holding({SYMBOL_BONUS});
    if (!m_bonusCells.working().empty()) {
        const int count = drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb);
        m_changeCells.working() = Draw::sample(spin.random, getAllowChangeWildPos(spin.grid), count);
    }
}

void ZivevozoRules::drawFreeSpin(Spin& spin) {
    // The machine's own rewrites go over the forced pattern.
    m_bigWins.writeIfDue(spin);
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    changeScatterPos(spin);
    coverFixedReel(spin);
    // The steps above can rewrite the grid, so the lines are evaluated only after them.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

std::vector<MatrixPos> ZivevozoRules::getAllowChangeWildPos(const SymbolGrid& grid) {
    return grid.notHolding({SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD});
}

void ZivevozoRules::changeScatterPos(Spin& spin) const {
    if (spin.freeSpins.awarded > 0) {
        moveOffFixedReel(spin, SYMBOL_SCATTER);
    }
}

// ---- When the reels have stopped.

void ZivevozoRules::stopped(Spin& spin) {
    present();
    turnWild(spin, {&m_changeCells.working()}, spin.mode.inFreeSpins);
    // Without picked cells there is nothing to throw, so the lines are not held back for the
    // coins.
    if (!m_changeCells.working().empty()) {
        spin.effects.add(kCoins);
    }
    if (spin.mode.inFreeSpins) {
        spin.effects.add(kBigWild);
    }
}

void ZivevozoRules::present() {
    m_changeCells.present();
    m_bonusCells.present();
}
