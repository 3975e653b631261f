/*
 * Decides where the wolves of a free spin stand and turns them gold. While the outcome is drawn,
 * the wolf count is adjusted, a due forced grid may overwrite the result, and the remaining wolves
 * are listed in m_changePos. When the reels stop, that list is handed to the screen, its cells
 * become gold and the lines are priced again.
 */
#include "themes/wolftotem/WolfTotemRules.h"

#include "engine/core/Random.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

// Low cells take types 0 to 3, which are the wolves, so the first grid brings ten of them and the
// second twelve, wilds not counted.
const rulekit::ForcedBigWin WolfTotemRules::kBigWin = [] {
    using namespace rulekit;
    using namespace rulekit::cell;
    constexpr int W = SYMBOL_WILD;
    return rulekit::ForcedBigWin{
        .first = {.rowCount = 4,
                  .rows = {{{kL, kL, kH, kH, W},
                            {kH, kH, kL, kL, kH},
                            {kL, kL, kH, kH, kL},
                            {kL, kL, W, kL, kH}}}},
        .second =
            {.rowCount = 4,
             .rows = {{{kL, kL, kL, W, kH}, {kH, W, kH, kL, kL}, {kL, kL, kL, kH, kL}, {kL, kH, W, kL, kL}}}},
        .ranges = {.low = SymbolRange{0, 3}, .high = SymbolRange{4, 8}},
        .prices = false,
    };
}();

namespace {

constexpr TAG_SYMBOL_TYPE kGoldWolf = SYMBOL_SCORE_9;
constexpr TAG_SYMBOL_TYPE kLastWolf = 3;
constexpr TAG_SYMBOL_TYPE kFirstOther = 4;
constexpr TAG_SYMBOL_TYPE kLastOther = 8;

std::vector<MatrixPos> wolvesOf(const SymbolGrid& grid) {
    return grid.holding({0, 1, 2, kLastWolf});
}

} // namespace

// ---- While the outcome is drawn.

void WolfTotemRules::drawn(Spin& spin) {
    m_bigWins.randomBigWinInfo(spin);
    // The list restarts ahead of the free-spin test, so that a base spin does not reach stopped()
    // with the wolves of an earlier free spin.
    m_changePos.restart();
    if (!spin.mode.inFreeSpins) {
        return;
    }
    ctrlChoiceSymbolCount(spin);
    putSymbolInLine(spin);
    // Gathered last, because a forced grid replaces the cells that the count step filled.
    m_changePos.working() = wolvesOf(spin.grid);
}

void WolfTotemRules::ctrlChoiceSymbolCount(Spin& spin) {
    std::vector<MatrixPos> wolves = wolvesOf(spin.grid);
    const int shown = static_cast<int>(wolves.size());
    // With 7 wolves shown and 5 wanted, two become types 4 to 8; with 3 shown and 5 wanted, two
    // other cells become types 0 to 3. An equal count leaves the grid and its pricing as they are.
    const int wanted = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    if (wanted == shown) {
        return;
    }
    if (wanted < shown) {
        // Each cell is drawn before its symbol: two draws in one call's arguments come in no set order.
        for (int removed = 0; removed < shown - wanted; ++removed) {
            const MatrixPos cell = Draw::take(spin.random, wolves);
            spin.grid.put(cell, spin.random.between(kFirstOther, kLastOther));
        }
    } else {
        // An award's scatters stay.
        std::vector<MatrixPos> free = spin.freeSpins.awarded > 0
                                          ? spin.grid.notHolding({0, 1, 2, kLastWolf, SYMBOL_SCATTER})
                                          : spin.grid.notHolding({0, 1, 2, kLastWolf});
        // The count can ask for more wolves than there are cells left to change, so the additions
        // stop at the number of free cells.
        const int added = std::min(wanted - shown, static_cast<int>(free.size()));
        for (int count = 0; count < added; ++count) {
            const MatrixPos cell = Draw::take(spin.random, free);
            spin.grid.put(cell, spin.random.between(kGoldWolf, kLastWolf));
        }
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void WolfTotemRules::putSymbolInLine(Spin& spin) {
    // The forced grid does not price itself: it is priced here, with the reels' anticipation following it.
    if (m_bigWins.writeIfDue(spin)) {
        spin.evaluateLines();
        spin.reelRuns = ReelRuns::FromScatters;
    }
}

// ---- When the reels have stopped.

void WolfTotemRules::stopped(Spin& spin) {
    preStoreEffectDate();
    // The cells must be gold before repeatAddEffect() prices the lines, or the win would be that
    // of the ordinary wolves.
    changeSymbolType(spin);
    repeatAddEffect(spin);
    if (!m_changePos.working().empty()) {
        spin.effects.add(kGoldWolves);
    }
}

void WolfTotemRules::changeSymbolType(Spin& spin) const {
    spin.grid.putAll(m_changePos.working(), kGoldWolf);
}
