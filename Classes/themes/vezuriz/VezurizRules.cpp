#include "themes/vezuriz/VezurizRules.h"

#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

namespace {

bool spreads(TAG_SYMBOL_TYPE type) {
    return (type >= SYMBOL_SCORE_9 && type < SYMBOL_SCATTER) || type == SYMBOL_WILD;
}

} // namespace

// ---- While the outcome is drawn.

void VezurizRules::drawn(Spin& spin) {
    m_vecChangePos.clear();
    m_enumType = kNoLantern;
    // The doubled wilds belong to the spin that spread them; none is left over for the next.
    spin.multipliedWilds.clear();
    if (spin.mode.inFreeSpins) {
        // A scatter never stays in the lantern, on the round's last spin or any other, and a bonus symbol
        // leaves it too: each goes where it keeps clear of the other kind.
        const TAG_SYMBOL_TYPE lantern = spin.grid.at(kLanternCell);
        if (lantern == SYMBOL_SCATTER) {
            moveOutOfLantern(spin, SYMBOL_SCATTER, SYMBOL_BONUS);
        } else if (lantern == SYMBOL_BONUS) {
            moveOutOfLantern(spin, SYMBOL_BONUS, SYMBOL_SCATTER);
        }
        spreadLantern(spin);
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void VezurizRules::moveOutOfLantern(Spin& spin, TAG_SYMBOL_TYPE type, TAG_SYMBOL_TYPE avoid) {
    if (!moveSymbol(spin.random, spin.grid, type, avoid, -1, kLanternCell)) {
        // Every other reel shows one already: the lantern's is one too many.
        spin.grid.put(kLanternCell, drawPaySymbolOtherThan(spin.random, type));
    }
}

void VezurizRules::spreadLantern(Spin& spin) {
    const TAG_SYMBOL_TYPE type = spin.grid.at(kLanternCell);
    if (!spreads(type)) {
        return;
    }
    m_enumType = type;
    replaceWithPaySymbols(spin.random, spin.grid, type);
    spin.grid.put(kLanternCell, type);
    const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    std::vector<MatrixPos> cells = ordinaryCells(spin.grid);
    std::erase(cells, kLanternCell);
    writeAtRandom(spin.random, spin.grid, std::move(cells), count, type);
    m_vecChangePos = spin.grid.holding({type});
    if (type != SYMBOL_WILD) {
        return;
    }
    std::erase(m_vecChangePos, kLanternCell);
    for (const MatrixPos& cell : m_vecChangePos) {
        spin.multipliedWilds.push_back({.row = cell.x, .reel = cell.y, .symbolMulti = kSpreadWildMultiplier});
    }
}

// ---- When the reels have stopped.

void VezurizRules::stopped(Spin& spin) {
    preStoreEffectDate();
    if (!spin.mode.inFreeSpins) {
        return;
    }
    wildsAtStop(spin, m_vecChangePos, kChangeWilds);
    // Every free spin plays the change, a wild lantern's that spread nothing too: its lines wait for it.
    spin.effects.add(kChangeWilds);
}

void VezurizRules::preStoreEffectDate() {
    m_vecChangePosStore = m_vecChangePos;
    m_enumTypeStore = m_enumType;
}
