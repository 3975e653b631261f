#include "themes/revaveri/RevaveriRules.h"

#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

namespace {

constexpr int kLineReels = 3;

TAG_SYMBOL_TYPE drawPaySymbol(engine::Random& random) {
    return static_cast<TAG_SYMBOL_TYPE>(Draw::below(random, SYMBOL_SCORE_1 + 1));
}

} // namespace

// ---- While the outcome is drawn.

void RevaveriRules::drawn(Spin& spin) {
    spin.respins.left = m_reSpinTimes;
    m_vec789Symbol.clear();
    m_clearedBigSymbols.clear();
    m_heldReel = -1;
    m_wildReel = -1;
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    spin.multipliedWilds.clear();
    if (spin.mode.inFreeSpins) {
        contrlOnlyOneBigSymbol(spin);
        collec789Symbol(spin);
    } else {
        calcNormalHaveBigWild(spin);
    }
    addOneLine(spin);
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void RevaveriRules::calcNormalHaveBigWild(Spin& spin) {
    for (const int reel : m_drawnBigSymbols) {
        for (const MatrixPos& cell : cellsOfReel(spin.grid, reel)) {
            spin.grid.put(cell, drawPaySymbol(spin.random));
        }
        m_clearedBigSymbols.push_back(reel);
    }
    // During respins the outcome control holds the big-wild reel; the spin that starts them holds none yet.
    m_heldReel = m_bigWildIdx;
    if (m_bigWildIdx == -1) {
        m_curMulty = 1;
        const bool bonus = Draw::weightedAfterFirst(spin.random, spin.level.vecFsBonusProb) != 0;
        if (spin.freeSpins.awarded <= 0 && bonus) {
            m_bigWildIdx =
                std::clamp(Draw::weightedAfterFirst(spin.random, spin.level.vecSymbolChangeToWildProb), 0,
                           spin.grid.reels() - 1);
            m_reSpinTimes = kRespins;
        }
        if (m_bigWildIdx == -1) {
            return;
        }
    }
    m_wildReel = m_bigWildIdx;
    fillReel(spin.grid, m_bigWildIdx, SYMBOL_WILD);
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
    spin.evaluateLines();
    calcBigWildIsLine(spin);
}

void RevaveriRules::calcBigWildIsLine(Spin& spin) {
    if (spin.wins.empty()) {
        m_bigWildWinCoin = false;
        if (m_reSpinTimes != 0) {
            return;
        }
        changeOneLineInfo(spin);
    }
    m_bigWildIdx = -1;
    m_bigWildWinCoin = true;
    m_reSpinTimes = 0;
    spin.respins.left = 0;
}

void RevaveriRules::changeOneLineInfo(Spin& spin) {
    const TAG_SYMBOL_TYPE symbol = drawPaySymbol(spin.random);
    for (int reel = 0; reel < std::min(kLineReels, spin.grid.reels()); ++reel) {
        const std::optional<int> row = drawBelowFitting(spin.random, spin.grid.rowsOn(reel), [&](int at) {
            return spin.grid.at({.x = at, .y = reel}) != SYMBOL_SCATTER;
        });
        const MatrixPos cell{.x = row.value_or(0), .y = reel};
        if (row && reel != m_bigWildIdx && spin.grid.at(cell) != SYMBOL_WILD) {
            spin.grid.put(cell, symbol);
        }
    }
}

void RevaveriRules::contrlOnlyOneBigSymbol(Spin& spin) {
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        m_clearedBigSymbols.push_back(reel);
    }
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    // Nothing clears this reel when the round ends: the first paid spin after it stands wild on the same reel
    // once more, with no respin left: a miss there is rewritten as a last respin is, and the reel is let go.
    m_bigWildIdx = std::clamp(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigPro), 0,
                              spin.grid.reels() - 1);
    // The spin that awards more free spins keeps its scatters: those under the wild reel move off it.
    if (spin.effects.contains(EFFECT_FREE_SPIN)) {
        // The cell takes a pay symbol first; then a reel without a scatter is drawn, again while it is the
        // wild reel, and the scatter lands on a row of it. With no such reel the scatter is gone.
        for (const MatrixPos& cell : cellsOfReel(spin.grid, m_bigWildIdx)) {
            if (spin.grid.at(cell) != SYMBOL_SCATTER) {
                continue;
            }
            spin.grid.put(cell, drawPaySymbol(spin.random));
            const std::optional<int> reel =
                drawFitting(spin.random, reelsWithout(spin.grid, {SYMBOL_SCATTER}),
                            [this](int each) { return each != m_bigWildIdx; });
            if (reel) {
                spin.grid.put({.x = Draw::below(spin.random, spin.grid.rowsOn(*reel)), .y = *reel},
                              SYMBOL_SCATTER);
            }
        }
    }
    m_wildReel = m_bigWildIdx;
    fillReel(spin.grid, m_bigWildIdx, SYMBOL_WILD);
    m_bigWildWinCoin = true;
}

void RevaveriRules::collec789Symbol(Spin& spin) {
    std::vector<MatrixPos> cells = ordinaryCells(spin.grid);
    const int count =
        std::min<int>(Draw::weightedAfterFirst(spin.random, spin.level.vecSymbolFSChangeToWildProb),
                      static_cast<int>(cells.size()));
    m_collectSymbol = drawPaySymbol(spin.random);
    m_vec789Symbol = writeAtRandom(spin.random, spin.grid, std::move(cells), count, m_collectSymbol);
}

void RevaveriRules::addOneLine(Spin& spin) {
    const TAG_SYMBOL_TYPE symbol = m_collectSymbol == kNoIceSymbol
                                       ? drawPaySymbol(spin.random)
                                       : static_cast<TAG_SYMBOL_TYPE>(m_collectSymbol);
    const std::vector<LineTypeTag>& lines = spin.lines.payLines();
    if (!m_winLineWritten || lines.empty()) {
        return;
    }
    const LineTypeTag& line = lines[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(lines)))];
    for (int reel = 0; reel < std::min(kLineReels, spin.grid.reels()); ++reel) {
        if (reel != m_bigWildIdx) {
            spin.grid.put({.x = line.rowOnReel[static_cast<std::size_t>(reel)], .y = reel}, symbol);
        }
    }
}

// ---- When the reels have stopped.

void RevaveriRules::stopped(Spin& spin) {
    preStoreEffectDate();
    repeatAddEffect(spin);
    if (!m_bigWildWinCoin) {
        --m_reSpinTimes;
        spin.effects.add(kRespin);
    }
    if (!m_vec789Symbol.empty()) {
        spin.effects.add(kIce);
    }
}

void RevaveriRules::preStoreEffectDate() {
    m_bigWildIdxStore = m_bigWildIdx;
    m_bigWildWinCoinStore = m_bigWildWinCoin;
    m_vec789SymbolStore = m_vec789Symbol;
    m_multyNum = m_curMulty;
}
