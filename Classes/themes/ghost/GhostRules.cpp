/*
 * Shapes each drawn grid, prices it, and counts a bonus down as the reels stop. `drawn` starts a
 * bonus with 2 steps; `stopped` stores the steps for the screen, then grants and lowers them.
 */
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
        // After the first reward spin stops, the steps are 0 but the stored count is 1, so
        // `bonusRuns` still holds the reel for the second.
        holdBonusReel(spin);
    } else {
        // A spin that starts or ends free spins starts no bonus.
        if (spin.effects.contains(EFFECT_FREE_SPIN) || spin.effects.contains(EFFECT_FREE_SPIN_OVER)) {
            replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
        }
        if (spin.grid.shows(SYMBOL_BONUS) && changeBonusPos(spin)) {
            m_iStepNum = kSteps;
        }
    }
    // Priced only after the grid writes above, so that the lines match the symbols shown.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void GhostRules::holdBonusReel(Spin& spin) {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
    fillReel(spin.grid, m_iBonusCol, SYMBOL_WILD);
    m_heldReel = m_iBonusCol;
}

bool GhostRules::changeBonusPos(Spin& spin) {
    // Every bonus goes first, so just one is left even if several landed, perhaps on a reel that
    // had none.
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    const std::vector<int> reels = reelsWithout(spin.grid, {SYMBOL_SCATTER});
    if (reels.empty()) {
        return false;
    }
    const int reel = Draw::pick(spin.random, reels);
    m_bonusPos = {.x = Draw::below(spin.random, spin.grid.rowsOn(reel)), .y = reel};
    m_iBonusCol = reel;
    spin.grid.put(m_bonusPos, SYMBOL_BONUS);
    return true;
}

// ---- When the reels have stopped.

void GhostRules::stopped(Spin& spin) {
    // Must come before the count drops: storing the lowered count would release the reel one
    // reward spin early.
    present();
    if (m_iStepNum < 1) {
        return;
    }
    spin.respins.left = m_iStepNum;
    --m_iStepNum;
    // The spin that showed the bonus is paid with its whole reel wild.
    wildsAtStop(spin, cellsOfReel(spin.grid, m_iBonusCol), kBonusReel);
}

void GhostRules::present() {
    m_bonusPosStore = m_bonusPos;
    m_iStepNumStore = m_iStepNum;
}
