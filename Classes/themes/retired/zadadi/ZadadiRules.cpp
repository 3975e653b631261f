#include "themes/retired/zadadi/ZadadiRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

using namespace rulekit;

// ---- While the outcome is drawn.

void ZadadiRules::drawn(Spin& spin) {
    m_scatters.clear();
    m_changeWild.clear();
    m_bonusPos = kNoCell;
    if (spin.mode.inFreeSpins) {
        // The held cells show the chosen symbol again, and every new cell of it joins them.
        spin.grid.putAll(m_sticky, m_chosen);
        m_sticky = spin.grid.holding({m_chosen});
        spin.evaluateLines();
    } else {
        m_sticky.clear();
        if (spin.freeSpins.awarded > 0) {
            m_scatters = spin.grid.holding({SYMBOL_SCATTER});
            m_chosen = drawChosenSymbol(spin);
        }
    }
    if (const std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS}); !bonuses.empty()) {
        m_bonusPos = bonuses.front();
        const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
        std::vector<MatrixPos> candidates = getNormalSymbolPos(spin.grid);
        // Fewer candidates than the count: the draws left over are dropped.
        for (int change = 0; change < count && !candidates.empty(); ++change) {
            m_changeWild.push_back(Draw::take(spin.random, candidates));
        }
    }
}

TAG_SYMBOL_TYPE ZadadiRules::drawChosenSymbol(Spin& spin) {
    const int pick = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolType);
    return pick >= SYMBOL_SCORE_8 && pick <= SYMBOL_WILD ? pick : SYMBOL_SCORE_9;
}

std::vector<MatrixPos> ZadadiRules::getNormalSymbolPos(const SymbolGrid& grid) const {
    return grid.notHolding({SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD, m_chosen});
}

// ---- When the reels have stopped.

void ZadadiRules::present() {
    m_scatterStore = m_scatters;
    m_stickyStore = m_sticky;
    m_bonusPosStore = m_bonusPos;
    m_changeWildStore = m_changeWild;
}

void ZadadiRules::stopped(Spin& spin) {
    present();
    spin.grid.putAll(m_changeWild, SYMBOL_WILD);
    repeatAddEffect(spin);
    if (!m_scatters.empty()) {
        spin.effects.add(kChosenSymbol);
    }
    // The last free spin frames nothing new: the round ends with it.
    if (!m_sticky.empty() && !spin.effects.contains(EFFECT_FREE_SPIN_OVER)) {
        spin.effects.add(kSticky);
    }
    if (!m_changeWild.empty()) {
        spin.effects.add(kBones);
    }
}
