#include "themes/vovivuzidari/VovivuzidAriRules.h"

#include "themes/common/CellRules.h"

// Two of the best symbols on the top row, and the best's zigzag below; the wild reels complete them.
const rulekit::ForcedBigWin VovivuzidAriRules::kBigWin = [] {
    using namespace rulekit;
    using namespace rulekit::cell;
    return rulekit::ForcedBigWin{
        .first = {.rows = {{{8, 0, kR, 0, kR}, {0, 7, kR, kR, 0}, {8, 6, kR, kR, kR}}}},
        .second = {.rows = {{{kR, 0, kR, kR, kR}, {0, kR, kR, kR, kR}, {1, 1, kR, 1, 1}}}},
        .ranges = {.random = SymbolRange{2, 7}},
    };
}();

void VovivuzidAriRules::drawn(Spin& spin) {
    m_fullReels.clear();
    m_clearsBigSymbols = false;
    m_rows = BigSymbolRows::Kept;
    m_bigWins.randomBigWinInfo(spin);
    const bool placed = m_bigWins.writeIfDue(spin);
    if (!spin.mode.inFreeSpins) {
        updataBigWildProb(spin);
        return;
    }
    // A reel that the machine lacks counts as the first.
    int reel = rulekit::drawAgainstFirst(spin.random, spin.level.vecSpecialShowColProb);
    if (reel >= spin.grid.reels()) {
        reel = 0;
    }
    if (placed) {
        m_clearsBigSymbols = true;
        const int firstOrSecond = static_cast<int>(Draw::raw(spin.random) & 1U);
        m_fullReels = {kBigWinMiddleReel, firstOrSecond};
    } else {
        m_fullReels = {reel};
    }
    // Over whatever the reel held, scatters and bonus symbols too.
    for (const int wild : m_fullReels) {
        rulekit::fillReel(spin.grid, wild, SYMBOL_WILD);
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
    updataBigWildProb(spin);
}

void VovivuzidAriRules::updataBigWildProb(const Spin& spin) {
    if (spin.freeSpins.awarded >= 1 && !spin.mode.inFreeSpins) {
        m_rows = BigSymbolRows::Second;
    }
}

void VovivuzidAriRules::stopped(Spin& spin) {
    m_rows = BigSymbolRows::Kept;
    if (!spin.mode.inFreeSpins) {
        return;
    }
    const bool ends =
        spin.effects.contains(EFFECT_FREE_SPIN_OVER) && !spin.effects.contains(EFFECT_FREE_SPIN);
    rulekit::repeatAddEffectKeepingBonus(spin);
    if (ends) {
        m_rows = BigSymbolRows::First;
    }
}
