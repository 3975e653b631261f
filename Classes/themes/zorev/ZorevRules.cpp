#include "themes/zorev/ZorevRules.h"

#include "themes/common/ForcedGridRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <utility>

namespace {

using rulekit::GridPattern;

constexpr int R = rulekit::cell::kR;
constexpr int W = SYMBOL_WILD;

/// The pay symbols that take the place of a removed kind.
constexpr int kPlainLow = 4;
constexpr int kPlainCount = 5;

bool coinEven(engine::Random& random) {
    return Draw::raw(random) % 2 == 0;
}

std::vector<MatrixPos> shuffledPair(engine::Random& random, const SymbolGrid& grid, TAG_SYMBOL_TYPE first,
                                    TAG_SYMBOL_TYPE second) {
    std::vector<MatrixPos> cells = grid.holding({first});
    Draw::shuffle(random, cells);
    std::vector<MatrixPos> rest = grid.holding({second});
    Draw::shuffle(random, rest);
    cells.insert(cells.end(), rest.begin(), rest.end());
    return cells;
}

void replaceWithPlain(engine::Random& random, SymbolGrid& grid, std::vector<MatrixPos>& cells) {
    for (const MatrixPos& cell : cells) {
        grid.put(cell, kPlainLow + Draw::below(random, kPlainCount));
    }
    cells.clear();
}

void putGold(engine::Random& random, SymbolGrid& grid, std::vector<MatrixPos>& golds, const MatrixPos& cell) {
    grid.put(cell, coinEven(random) ? ZorevRules::kGoldBox : ZorevRules::kGoldBag);
    golds.push_back(cell);
}

/// Writes a thief at the cell: a fat one goes to the front of the thieves, a thin one to the back.
void putThief(SymbolGrid& grid, std::vector<MatrixPos>& thieves, const MatrixPos& cell, bool fat) {
    grid.put(cell, fat ? ZorevRules::kFatThief : ZorevRules::kThinThief);
    if (fat) {
        thieves.insert(thieves.begin(), cell);
    } else {
        thieves.push_back(cell);
    }
}

} // namespace

// Rows from the bottom up.
const GridPattern ZorevRules::kBigWinPatternA{.rows = {{{R, R, 0, R, R}, {0, R, 1, W, R}, {0, 1, R, 1, 0}}}};
const GridPattern ZorevRules::kBigWinPatternB{.rows = {{{W, R, 0, R, R}, {0, R, 0, W, R}, {R, 0, 1, 1, 0}}}};

std::vector<MatrixPos> ZorevRules::thiefSymbols(engine::Random& random, const SymbolGrid& grid) {
    return shuffledPair(random, grid, kFatThief, kThinThief);
}

std::vector<MatrixPos> ZorevRules::goldSymbols(engine::Random& random, const SymbolGrid& grid) {
    return shuffledPair(random, grid, kGoldBox, kGoldBag);
}

void ZorevRules::addPairSymbol(engine::Random& random, SymbolGrid& grid, std::vector<MatrixPos>& thieves,
                               std::vector<MatrixPos>& golds, std::vector<MatrixPos>& free) {
    if (free.empty()) {
        return;
    }
    if (thieves.size() < golds.size()) {
        const MatrixPos cell = Draw::take(random, free);
        putThief(grid, thieves, cell, !coinEven(random));
    } else if (thieves.size() > golds.size()) {
        putGold(random, grid, golds, Draw::take(random, free));
    } else if (free.size() >= 2) {
        putGold(random, grid, golds, Draw::take(random, free));
        const MatrixPos cell = Draw::take(random, free);
        putThief(grid, thieves, cell, coinEven(random));
    }
}

// ---- While the outcome is drawn.

void ZorevRules::drawn(Spin& spin) {
    getIsInBigWin(spin);
    if (spin.mode.inFreeSpins) {
        setFsRandomInfo(spin);
    } else {
        setNormalRandomInfo(spin);
    }
}

void ZorevRules::getIsInBigWin(Spin& spin) {
    // While the outcome control owes a big win, every spin arms the mode and draws its target afresh; the
    // flag stays up until a free spin drawn at its own target writes the pattern. A spin that neither plays
    // nor awards free spins disarms it, and the next one that does arms it again.
    if (spin.bigWinOwed) {
        m_bigWinArmed = true;
        m_bigWinTarget = Draw::below(spin.random, 3) + 1;
    }
    if (spin.freeSpins.awarded == 0 && !spin.mode.isFree()) {
        m_bigWinArmed = false;
    }
}

void ZorevRules::gatherPairs(engine::Random& random, const SymbolGrid& grid) {
    for (std::vector<MatrixPos>& cells : m_kinds) {
        cells.clear();
    }
    for (int reel = 0; reel < grid.reels(); ++reel) {
        for (int row = 0; row < grid.rowsOn(reel); ++row) {
            const TAG_SYMBOL_TYPE type = grid.at({.x = row, .y = reel});
            if (type >= kFatThief && type <= kGoldBag) {
                m_kinds[static_cast<std::size_t>(type)].push_back({.x = row, .y = reel});
            }
        }
    }
    // Shuffled kind by kind, as `thiefSymbols` and then `goldSymbols` shuffle them.
    for (std::vector<MatrixPos>& cells : m_kinds) {
        Draw::shuffle(random, cells);
    }
    const auto join = [](std::vector<MatrixPos>& into, const std::vector<MatrixPos>& first,
                         const std::vector<MatrixPos>& second) {
        into.assign(first.begin(), first.end());
        into.insert(into.end(), second.begin(), second.end());
    };
    const auto kind = [this](TAG_SYMBOL_TYPE type) -> const std::vector<MatrixPos>& {
        return m_kinds[static_cast<std::size_t>(type)];
    };
    join(m_thieves, kind(kFatThief), kind(kThinThief));
    join(m_golds, kind(kGoldBox), kind(kGoldBag));
}

void ZorevRules::gatherFree(const SymbolGrid& grid) {
    m_free.clear();
    for (int reel = 0; reel < grid.reels(); ++reel) {
        for (int row = 0; row < grid.rowsOn(reel); ++row) {
            const TAG_SYMBOL_TYPE type = grid.at({.x = row, .y = reel});
            if ((type < kFatThief || type > kGoldBag) && type != SYMBOL_SCATTER && type != SYMBOL_BONUS) {
                m_free.push_back({.x = row, .y = reel});
            }
        }
    }
}

void ZorevRules::setNormalRandomInfo(Spin& spin) {
    m_caught.restart();
    m_pairs.restart();
    // The lists of the spin before are written over: a base spin reads its window in two walks.
    gatherPairs(spin.random, spin.grid);
    std::vector<MatrixPos>& thieves = m_thieves;
    std::vector<MatrixPos>& golds = m_golds;
    if (!thieves.empty() && !golds.empty()) {
        replaceWithPlain(spin.random, spin.grid, coinEven(spin.random) ? thieves : golds);
    }
    gatherFree(spin.grid);
    std::vector<MatrixPos>& free = m_free;
    const int pairs = rulekit::drawAgainstFirst(spin.random, spin.level.vecPairSymbolProb);
    for (int added = 0; added < pairs && !free.empty(); ++added) {
        addPairSymbol(spin.random, spin.grid, thieves, golds, free);
    }
    // A grid that no step wrote is the one that the game has just priced, and most often a pricing again
    // would give it back as it stands. The wilds that this pricing multiplies are still those that the spin
    // before listed, as the game's own pricing was handed them; this spin's thieves list theirs after it.
    if (spin.grid.anyWritten() || !rulekit::pricingAgainKeepsSpin(spin)) {
        spin.evaluateLines();
    }
    spin.reelRuns = ReelRuns::FromScattersAndBonus;

    spin.multipliedWilds.clear();
    const std::size_t paired = std::min(thieves.size(), golds.size());
    for (std::size_t i = 0; i < paired; ++i) {
        m_pairs.working().push_back({thieves[i], golds[i]});
        if (spin.grid.at(thieves[i]) == kFatThief) {
            spin.multipliedWilds.push_back({thieves[i].x, thieves[i].y, 2});
        }
    }
}

void ZorevRules::setFsRandomInfo(Spin& spin) {
    const bool bigWinDue = m_bigWinArmed && m_bigWinTarget == spin.freeSpins.left;
    randomLockLine(spin, bigWinDue);
    if (bigWinDue) {
        addBigWinOneTimes(spin);
    }
    m_pairs.restart();
    m_escaped.restart();
    m_caught.restart();
    // A base spin's fat thieves doubled that spin's lines only: a wild landing on their cells later is plain.
    spin.multipliedWilds.clear();

    int thieves = rulekit::drawAgainstFirst(spin.random, spin.level.vecFsPairSymbolProb);
    if (bigWinDue) {
        // The owed win is paid: the outcome control stops building it, and the pattern takes no thief more.
        spin.bigWinOwed = false;
        m_bigWinArmed = false;
        thieves = 0;
    }
    std::vector<MatrixPos> candidates = spin.grid.notHolding({SYMBOL_SCATTER});
    for (int added = 0; added < thieves && !candidates.empty(); ++added) {
        const MatrixPos cell = Draw::take(spin.random, candidates);
        spin.grid.put(cell, coinEven(spin.random) ? kThinThief : kFatThief);
    }
    if (thieves > 0) {
        // A pay belongs to the grid that the reels show.
        spin.evaluateLines();
    }

    std::vector<MatrixPos> all = spin.grid.holding({kFatThief, kThinThief});
    std::ranges::stable_sort(
        all, [](const MatrixPos& a, const MatrixPos& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    for (const MatrixPos& thief : all) {
        const bool onLine = thief.x == m_lockLine.x || thief.y == m_lockLine.y;
        (onLine ? m_caught : m_escaped).working().push_back(thief);
    }
}

void ZorevRules::randomLockLine(Spin& spin, bool bigWinDue) {
    const int row = Draw::below(spin.random, spin.grid.rows());
    const int reel = Draw::below(spin.random, spin.grid.reels());
    m_lockLine = bigWinDue ? MatrixPos{.x = 0, .y = 4} : MatrixPos{.x = row, .y = reel};
}

void ZorevRules::addBigWinOneTimes(Spin& spin) {
    const rulekit::PatternRanges ranges{.random = rulekit::SymbolRange{.low = 2, .high = 7}};
    const GridPattern& pattern = rulekit::choosePattern(spin.random, kBigWinPatternA, kBigWinPatternB);
    rulekit::writePattern(spin.random, spin.grid, pattern, ranges, {});
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

// ---- When the reels have stopped.

void ZorevRules::stopped(Spin& spin) {
    present();
    if (spin.mode.isFree()) {
        rulekit::wildsAtStop(spin, m_escaped.working(), kLockLine);
        spin.effects.add(kLockLine);
    } else if (!m_pairs.working().empty()) {
        std::vector<MatrixPos> thieves;
        for (const ChangeWildPair& pair : m_pairs.working()) {
            thieves.push_back(pair.first);
        }
        rulekit::wildsAtStop(spin, thieves, kThievesSteal);
    }
    // No bonus game belongs to this machine: three bonus symbols on a line must not hold the queue.
    spin.effects.remove(EFFECT_BONUS);
}

void ZorevRules::present() {
    m_pairs.present();
    m_caught.present();
    m_escaped.present();
    m_presentedLockLine = m_lockLine;
}
