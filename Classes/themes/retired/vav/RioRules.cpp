#include "themes/retired/vav/RioRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

using namespace rulekit;

// ---- While the outcome is drawn.

void RioRules::drawn(Spin& spin) {
    m_bonus.clear();
    m_wildReel = -1;
    if (spin.mode.inFreeSpins) {
        // A draw that names no reel of the window takes the first, as a draw that misses does.
        const int reel = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigPro);
        m_wildReel = reel >= 0 && reel < spin.grid.reels() ? reel : 0;
        fillReel(spin.grid, m_wildReel, SYMBOL_WILD);
    }
    m_bonus = spin.grid.holding({SYMBOL_BONUS});
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

// ---- When the reels have stopped.

void RioRules::stopped(Spin& spin) {
    preStoreEffectDate();
    if (spin.effects.contains(EFFECT_FREE_SPIN)) {
        repeatAddEffect(spin);
    }
    spin.effects.remove(EFFECT_BONUS);
    if (!m_bonus.empty()) {
        spin.effects.add(kMedals);
    }
    m_schedule = spin.effects.contains(EFFECT_FREE_SPIN)        ? Schedule::FreeSpins
                 : spin.effects.contains(EFFECT_FREE_SPIN_OVER) ? Schedule::Normal
                                                                : Schedule::Kept;
}
