#include "themes/nilequeennew/NilequeenNewRules.h"

#include "util/Draw.h"

#include <algorithm>
#include <array>

using namespace rulekit;

namespace {

/// The symbols that free spins turn wild (the three below the best), and what the drawn ones become before
/// some are set again.
constexpr std::array kChanging{SYMBOL_SCORE_6, SYMBOL_SCORE_7, SYMBOL_SCORE_8};
constexpr std::array kRedrawn{SYMBOL_SCORE_1, SYMBOL_SCORE_2, SYMBOL_SCORE_3,
                              SYMBOL_SCORE_4, SYMBOL_SCORE_5, SYMBOL_SCORE_9};

bool changes(TAG_SYMBOL_TYPE type) {
    return std::ranges::find(kChanging, type) != kChanging.end();
}

} // namespace

// ---- While the outcome is drawn.

void NilequeenNewRules::drawn(Spin& spin) {
    m_freeSpinCells.restart();
    m_bonusCells.restart();
    m_changeCells.restart();
    spin.multipliedWilds.clear();
    if (!spin.mode.inFreeSpins) {
        getBonusChangeWildInfo(spin);
        return;
    }
    getFsChangeWildInfo(spin);
    coverFixedReel(spin);
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void NilequeenNewRules::getBonusChangeWildInfo(Spin& spin) {
    m_bonusCells.working() = spin.grid.holding({SYMBOL_BONUS});
    if (m_bonusCells.working().empty()) {
        return;
    }
    // An award's scatters are never covered.
    std::vector<MatrixPos> candidates =
        spin.freeSpins.awarded > 0 ? spin.grid.notHolding({SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD})
                                   : spin.grid.notHolding({SYMBOL_BONUS, SYMBOL_WILD});
    const int count = drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb);
    m_changeCells.working() = Draw::sample(spin.random, std::move(candidates), count);
}

void NilequeenNewRules::getFsChangeWildInfo(Spin& spin) {
    for (const MatrixPos& cell : spin.grid.cells()) {
        const TAG_SYMBOL_TYPE type = spin.grid.at(cell);
        if (changes(type) || type == SYMBOL_BONUS) {
            spin.grid.put(cell, Draw::pick(spin.random, kRedrawn));
        }
    }
    std::vector<MatrixPos> candidates = spin.grid.notHolding({SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD});
    const int placed =
        drawWeightedAfterFirstFitting(spin.random, spin.level.vecRandChangeFs678Symbol, [](int) {
            return true;
        }).value_or(0);
    // Each cell is drawn and then its symbol, one after the other.
    for (int count = 0; count < placed && !candidates.empty(); ++count) {
        const MatrixPos cell = Draw::take(spin.random, candidates);
        spin.grid.put(cell, Draw::pick(spin.random, kChanging));
    }
    // Before the reel turns wild: the move looks for the scatters that it would cover.
    if (spin.freeSpins.awarded > 0) {
        moveOffFixedReel(spin, SYMBOL_SCATTER);
    }
    std::vector<MatrixPos>& cells = m_freeSpinCells.working();
    cells = spin.grid.holding({SYMBOL_SCORE_6, SYMBOL_SCORE_7, SYMBOL_SCORE_8});
    std::erase_if(cells, [this](const MatrixPos& cell) { return onFixedReel(cell); });
}

// ---- When the reels have stopped.

void NilequeenNewRules::stopped(Spin& spin) {
    present();
    turnWild(spin, {&m_changeCells.working(), &m_freeSpinCells.working()}, spin.mode.inFreeSpins);
    if (!m_changeCells.working().empty()) {
        spin.effects.add(kBonusWilds);
    }
    if (spin.mode.inFreeSpins) {
        spin.effects.add(kBigWild);
    }
}

void NilequeenNewRules::present() {
    m_bonusCells.present();
    m_changeCells.present();
    m_freeSpinCells.present();
}
