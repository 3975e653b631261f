#include "themes/ghost/GhostRules.h"

#include "util/Draw.h"

using namespace rulekit;

// ---- While the outcome is drawn.

void GhostRules::drawn(Spin& spin) {
    m_freeSpinWildReel = -1;
    m_heldReel = -1;
    if (spin.mode.inFreeSpins) {
        replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
        m_freeSpinWildReel = Draw::weightedAfterFirst(spin.random, spin.level.vecSymbolShowCol);
        fillReel(spin.grid, m_freeSpinWildReel, SYMBOL_WILD);
    } else if (bonusRuns()) {
        holdBonusReel(spin);
    } else {
        // A spin that starts or ends free spins starts no bonus.
        if (spin.effects.contains(EFFECT_FREE_SPIN) || spin.effects.contains(EFFECT_FREE_SPIN_OVER)) {
            replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
        }
        if (spin.grid.shows(SYMBOL_BONUS) && changeBonusPos(spin)) {
            m_steps = kSteps;
        }
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void GhostRules::holdBonusReel(Spin& spin) {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
    fillReel(spin.grid, m_bonusReel, SYMBOL_WILD);
    m_heldReel = m_bonusReel;
}

bool GhostRules::changeBonusPos(Spin& spin) {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    const std::vector<int> reels = reelsWithout(spin.grid, {SYMBOL_SCATTER});
    if (reels.empty()) {
        return false;
    }
    const int reel = Draw::pick(spin.random, reels);
    m_bonusCell = {.x = Draw::below(spin.random, spin.grid.rowsOn(reel)), .y = reel};
    m_bonusReel = reel;
    spin.grid.put(m_bonusCell, SYMBOL_BONUS);
    return true;
}

// ---- When the reels have stopped.

void GhostRules::stopped(Spin& spin) {
    present();
    if (m_steps < 1) {
        return;
    }
    spin.respins.left = m_steps;
    --m_steps;
    // The spin that showed the bonus is paid with its whole reel wild.
    wildsAtStop(spin, cellsOfReel(spin.grid, m_bonusReel), kBonusReel);
}

void GhostRules::present() {
    m_presentedBonusCell = m_bonusCell;
    m_presentedSteps = m_steps;
}
