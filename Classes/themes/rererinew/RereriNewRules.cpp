/*
 * Shapes each free spin in two stages. While the outcome is drawn, one reel is filled with wilds
 * and a nine may be put on a reel beside it; when the reels have stopped, the nine's reel turns
 * wild too and the two-reel effect is added. The drawn reel and cells are copied at the stop into
 * stores that the screen reads.
 */
#include "themes/rererinew/RereriNewRules.h"

#include "engine/core/Random.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

// Two layouts of three rows by five reels. The cells name a range, not a symbol: low is 0 to 3,
// high is 4 to 8.
const rulekit::ForcedBigWin RereriNewRules::kBigWin = [] {
    using namespace rulekit;
    using namespace rulekit::cell;
    return rulekit::ForcedBigWin{
        .first = {.rows = {{{kL, kH, kH, kL, kH}, {kL, kH, kL, kH, kL}, {kL, kL, kH, kL, kH}}}},
        .second = {.rows = {{{kL, kH, kH, kL, kL}, {kL, kL, kL, kH, kH}, {kH, kH, kH, kL, kL}}}},
        .ranges = {.low = SymbolRange{0, 3}, .high = SymbolRange{4, 8}},
    };
}();

namespace {

// True when the lowest bit of the draw is 1: a raw 7 gives true, a 6 false.
bool bitZero(engine::Random& random) {
    return (Draw::raw(random) & 1U) != 0;
}

} // namespace

// ---- While the outcome is drawn.

void RereriNewRules::drawn(Spin& spin) {
    m_bigWins.randomBigWinInfo(spin);
    m_symbol9.clear();
    // Outside free spins the reel stays -1, which GameModeRereriNew takes as no big symbol to
    // place.
    m_bigWildReel = -1;
    if (!spin.mode.inFreeSpins) {
        return;
    }
    if (m_bigWins.due(spin)) {
        m_forced = true;
        m_bigWins.addBigWinOneTimes(spin);
    }
    m_pair = false;
    contrlOnlyOneBigSymbol(spin);
    // Nines that fell beside the wild reel by chance are replaced, leaving only one placed on
    // purpose below. At an edge the reel number is out of range and the call does nothing.
    removeOneColSymbolNine(spin, m_bigWildReel - 1);
    removeOneColSymbolNine(spin, m_bigWildReel + 1);
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;

    // A forced spin gets its pair even if the weighted draw said no, and the flag is used up here.
    if (m_forced) {
        m_forced = false;
        m_pair = true;
    } else if (!m_pair) {
        return;
    }
    // A spin that awards free spins or holds three or more bonus symbols gets no nine.
    if (spin.freeSpins.awarded > 0 || std::ssize(spin.grid.holding({SYMBOL_BONUS})) > 2) {
        return;
    }
    // On five reels, a wild reel 4 takes neighbour 3 and a wild reel 0 takes 1; a wild reel 2
    // draws between 1 and 3.
    const int last = spin.grid.reels() - 1;
    int neighbour = m_bigWildReel + 1;
    if (m_bigWildReel == last) {
        neighbour = last - 1;
    } else if (m_bigWildReel != 0 && bitZero(spin.random)) {
        neighbour = m_bigWildReel - 1;
    }
    initVecSymbol9(spin, neighbour);
}

void RereriNewRules::contrlOnlyOneBigSymbol(Spin& spin) {
    // Must come before the fill below, or it would replace the new wild reel as well.
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    m_pair = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneBoolTag) != 0;
    int reel = 0;
    // A written winning line comes first and puts the wild on reel 0 or 1 with a pair; otherwise
    // the pair draw decides which weight table picks the reel. A forced big win then overrides
    // that reel.
    if (m_winLineWritten) {
        m_pair = true;
        reel = bitZero(spin.random) ? 1 : 0;
    } else if (m_pair) {
        reel = Draw::weightedAfterFirst(spin.random, spin.level.vecSymbolShowCol);
    } else {
        reel = Draw::weightedAfterFirst(spin.random, spin.level.vecSymbolShowColFreeSpin);
    }
    if (m_forced) {
        reel = bitZero(spin.random) ? 1 : 0;
    }
    // Keeps a table's answer on the grid: on five reels a 6 becomes 4.
    m_bigWildReel = std::clamp(reel, 0, spin.grid.reels() - 1);
    fillReel(spin.grid, m_bigWildReel, SYMBOL_WILD);
}

void RereriNewRules::removeOneColSymbolNine(Spin& spin, int reel) {
    if (reel < 0 || reel >= spin.grid.reels()) {
        return;
    }
    for (const MatrixPos& cell : cellsOfReel(spin.grid, reel)) {
        if (spin.grid.at(cell) == kNine) {
            spin.grid.put(cell, spin.random.between(SYMBOL_SCORE_8, SYMBOL_SCORE_1));
        }
    }
}

// Scatters and bonus symbols are never overwritten. A reel holding nothing else gets no nine, so
// the list stays empty and the stop adds no effect.
void RereriNewRules::initVecSymbol9(Spin& spin, int reel) {
    std::vector<MatrixPos> rows;
    for (const MatrixPos& cell : cellsOfReel(spin.grid, reel)) {
        if (spin.grid.at(cell) != SYMBOL_SCATTER && spin.grid.at(cell) != SYMBOL_BONUS) {
            rows.push_back(cell);
        }
    }
    if (rows.empty()) {
        return;
    }
    const MatrixPos nine = Draw::pick(spin.random, rows);
    spin.grid.put(nine, kNine);
    m_symbol9.push_back(nine);
}

// ---- When the reels have stopped.

void RereriNewRules::preStoreEffectDate() {
    m_bigWildIdxStore = m_bigWildReel;
    m_vecSymbol9Store = m_symbol9;
}

void RereriNewRules::stopped(Spin& spin) {
    preStoreEffectDate();
    if (!spin.mode.isFree() || m_symbol9.empty()) {
        return;
    }
    // The grid is widened before repeatAddEffect runs, so that it works with both reels wild.
    fillReel(spin.grid, m_symbol9.front().y, SYMBOL_WILD);
    repeatAddEffect(spin);
    spin.effects.add(kTwoReels);
}
