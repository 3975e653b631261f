/*
 * Makes reel 0 wild in free spins and picks cells on other reels that turn wild when the reels
 * stop. While drawing, the chosen cells get ordinary symbols and are noted in m_changes; stopped()
 * then makes them wild, prices the grid again and queues the change effect. m_seriesMarker and
 * m_forced carry state from one step to the next.
 */
#include "themes/ruzavezazid/RuzavEzaZidRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <utility>

using namespace rulekit;

const rulekit::ForcedBigWin RuzavEzaZidRules::kBigWin = [] {
    using namespace rulekit;
    using namespace rulekit::cell;
    return rulekit::ForcedBigWin{
        .first = {.rowCount = 4,
                  .rows = {{{kL, kL, kL, kL, kL},
                            {kH, kH, kH, kL, kH},
                            {kL, kL, kL, kH, kL},
                            {kL, kL, kL, kL, kH}}}},
        .second = {.rowCount = 4,
                   .rows = {{{kL, kL, kL, kH, kL},
                             {kH, kL, kH, kL, kL},
                             {kL, kL, kL, kH, kL},
                             {kL, kL, kL, kL, kL}}}},
        .ranges = {.low = SymbolRange{0, 2}, .high = SymbolRange{3, 5}},
    };
}();

namespace {

/// What a changed cell shows while the reels run.
constexpr TAG_SYMBOL_TYPE kShownWhileRunning[] = {SYMBOL_SCORE_6, SYMBOL_SCORE_7, SYMBOL_SCORE_8};

} // namespace

// ---- While the outcome is drawn.

void RuzavEzaZidRules::drawn(Spin& spin) {
    m_bigWins.randomBigWinInfo(spin);
    m_fixedReel = -1;
    m_changes.restart();
    if (!spin.mode.inFreeSpins) {
        // -1 means that no round is running, so the next free spin counts as the first.
        m_seriesMarker = -1;
        return;
    }
    if (m_bigWins.due(spin)) {
        m_forced = true;
        m_bigWins.addBigWinOneTimes(spin);
    }
    // Only the first free spin of a round gets here with -1 and reports reel 0 as fixed; later
    // ones leave m_fixedReel at -1, though their reel 0 is filled with wilds too.
    if (m_seriesMarker == -1) {
        m_seriesMarker = 0;
        m_fixedReel = 0;
    }
    freespinBigWild(spin);
}

void RuzavEzaZidRules::freespinBigWild(Spin& spin) {
    // The drawn wilds go first; in the other order the wilds of reel 0 would be replaced as well.
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    fillReel(spin.grid, 0, SYMBOL_WILD);
    freespinChangeToWild(spin);
}

void RuzavEzaZidRules::freespinChangeToWild(Spin& spin) {
    // Drawn below the row's declared total, as the outcome control's count of change wilds is.
    const int drawn = drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb);
    const std::vector<MatrixPos> candidates =
        oneCellEachReel(spin.random, spin.grid, {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD});
    // The exchange uses up the forced flag, so it counts for one spin. The candidates cap the
    // count: 4 drawn with 3 candidates gives 3.
    const int count = std::min(std::exchange(m_forced, false) ? kForcedChanges : drawn,
                               static_cast<int>(candidates.size()));
    if (count >= 1) {
        // Different reels by their weights; a reel is drawn once, so a row that weighs fewer reels than the
        // count ends the draw when they are all drawn.
        std::vector<int> reels;
        while (std::ssize(reels) < count) {
            const auto reel = drawWeightedAfterFirstFitting(
                spin.random, spin.level.vecSymbolShowColFreeSpin,
                [&](int each) { return std::ranges::find(reels, each) == reels.end(); });
            if (!reel) {
                break;
            }
            reels.push_back(*reel);
        }
        for (const int reel : reels) {
            const auto cell = std::ranges::find(candidates, reel, &MatrixPos::y);
            // A drawn reel without a candidate is passed over, so fewer cells than the count may
            // change.
            if (cell == candidates.end()) {
                continue;
            }
            m_changes.working().push_back(*cell);
            spin.grid.put(*cell, kShownWhileRunning[Draw::raw(spin.random) % 3]);
        }
    }
    // Prices the grid with the symbols shown while running; the wilds are priced in stopped().
    repetCalcLine(spin);
}

void RuzavEzaZidRules::repetCalcLine(Spin& spin) {
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

// ---- When the reels have stopped.

void RuzavEzaZidRules::stopped(Spin& spin) {
    preStoreEffectDate();
    // The wilds have to be on the grid before repeatAddEffect(), or the lines would be priced
    // without them.
    for (const MatrixPos& cell : m_changes.presented()) {
        spin.grid.put(cell, SYMBOL_WILD);
    }
    repeatAddEffect(spin);
    if (!m_changes.presented().empty()) {
        spin.effects.add(kChangeWilds);
    }
}
