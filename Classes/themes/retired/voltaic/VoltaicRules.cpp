/*
 * Settles a spin in two phases. While the outcome is drawn, scatters are valued or planted first,
 * then a bonus plants its symbols around them, and the lines are evaluated on the resulting grid.
 * At the stop, the drawn cells and award are copied to the store that the screen reads, the
 * planted cells turn wild and the award reaches the free spin counts.
 */
#include "themes/retired/voltaic/VoltaicRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <array>
#include <numeric>

using namespace rulekit;

namespace {

/// A scatter's value: 2 one time in five.
constexpr std::array kScatterValueTable{1, 1, 2, 1, 1};
constexpr int kAwardNeverGiven = 3;
constexpr int kAwardInstead = 4;
constexpr int kFewestSpinsLeftToPlant = 2;

} // namespace

// ---- While the outcome is drawn.

void VoltaicRules::drawn(Spin& spin) {
    m_bonusPos = kNoCell;
    m_planted.clear();
    m_scatters.clear();
    m_award = 0;
    calcScatter(spin);
    calcNormalBonus(spin);
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

void VoltaicRules::giveValues(Spin& spin) {
    for (ValuedScatter& scatter : m_scatters) {
        scatter.value = Draw::pick(spin.random, kScatterValueTable);
    }
    m_award = std::accumulate(m_scatters.begin(), m_scatters.end(), 0,
                              [](int sum, const ValuedScatter& scatter) { return sum + scatter.value; });
}

void VoltaicRules::calcScatter(Spin& spin) {
    if (spin.freeSpins.awarded >= 1) {
        for (const MatrixPos& cell : spin.grid.holding({SYMBOL_SCATTER})) {
            m_scatters.push_back({.cell = cell});
        }
        giveValues(spin);
        // Three scatters of 1 sum to 3, so one of them becomes 2 and the award 4. Scatters planted
        // in free spins skip this step, so their sum may be 3.
        if (m_award == kAwardNeverGiven) {
            m_scatters.at(static_cast<std::size_t>(Draw::below(spin.random, std::ssize(m_scatters)))).value =
                2;
            m_award = kAwardInstead;
        }
        return;
    }
    if (!spin.mode.inFreeSpins) {
        return;
    }
    // Landed scatters go even when too few spins are left to plant new ones, so none stays on the
    // reels without a value.
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
    if (spin.freeSpins.left < kFewestSpinsLeftToPlant) {
        return;
    }
    // Drawn below the row's declared total, as the outcome control's count of wilds is.
    const int count = drawAgainstFirst(spin.random, spin.level.vecSymbolChangeToWildProb);
    // The reels draw no big symbol of their own in this machine's mode, so none stands full on a reel.
    for (const int reel :
         chooseReels(spin.random, reelsWithout(spin.grid, {SYMBOL_BONUS, SYMBOL_WILD}), count)) {
        const MatrixPos cell{.x = Draw::below(spin.random, spin.grid.rowsOn(reel)), .y = reel};
        spin.grid.put(cell, SYMBOL_SCATTER);
        m_scatters.push_back({.cell = cell});
    }
    giveValues(spin);
}

void VoltaicRules::calcNormalBonus(Spin& spin) {
    const std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS});
    if (bonuses.empty()) {
        return;
    }
    m_bonusPos = bonuses.back();
    // Cells that already show kPlanted are redrawn among the other pay symbols, so the ones left
    // on the grid are those that m_planted lists.
    for (const MatrixPos& cell : spin.grid.holding({kPlanted})) {
        spin.grid.put(cell, SYMBOL_SCORE_8 + Draw::below(spin.random, kPaySymbolCount - 1));
    }
    // In a row such as {1, 0, 0, 0, 1} the first entry is the total and the fourth weight holds
    // all of it, which gives a count of 3.
    const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    m_planted =
        writeAtRandom(spin.random, spin.grid,
                      spin.grid.notHolding({SYMBOL_BONUS, SYMBOL_SCATTER, SYMBOL_WILD}), count, kPlanted);
}

// ---- When the reels have stopped.

void VoltaicRules::present() {
    m_bonusPosStore = m_bonusPos;
    m_plantedStore = m_planted;
    m_scattersStore = m_scatters;
    m_awardStore = m_award;
}

void VoltaicRules::stopped(Spin& spin) {
    present();
    if (!m_plantedStore.empty()) {
        spin.grid.putAll(m_plantedStore, SYMBOL_WILD);
        repeatAddEffect(spin);
        spin.effects.add(kChangeToWild);
    }
    if (m_scattersStore.empty()) {
        return;
    }
    spin.effects.add(kScatterValues);
    // In free spins the award lengthens the round in hand: with 5 left, values of 1, 2 and 1 make
    // 9. The start effect and the awarded count are cleared, as no new round begins.
    if (spin.mode.inFreeSpins) {
        spin.effects.remove(EFFECT_FREE_SPIN);
        spin.freeSpins.awarded = 0;
        spin.freeSpins.left += m_awardStore;
    } else if (spin.effects.contains(EFFECT_FREE_SPIN)) {
        spin.freeSpins.awarded = m_awardStore;
    }
}
