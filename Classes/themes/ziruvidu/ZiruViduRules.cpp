/*
 * Decides which reels of a spin turn wild and carries it out in two stages. `drawn` settles the
 * bonus cells, marks the chosen reels with a 9 each through `randomChangeWildPos`, and evaluates
 * the lines on that grid. `stopped` then presents the cells to the screen and fills the marked
 * reels with wilds. The working lists `m_bonus` and `m_change` link the stages, so they are
 * restarted at each draw.
 */
#include "themes/ziruvidu/ZiruViduRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

// ---- While the outcome is drawn.

void ZiruViduRules::drawn(Spin& spin) {
    m_bonus.restart();
    m_change.restart();
    if (spin.mode.inFreeSpins) {
        replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
        // Index 0 of the weights means no bonus symbol. With the line forced, the test stops
        // before the draw, so no random number is used.
        if (!m_lineForced && Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneBoolTag) != 0) {
            addBonusSymbol(spin);
            randomChangeWildPos(spin);
        }
    } else {
        m_bonus.working() = spin.grid.holding({SYMBOL_BONUS});
        if (!m_bonus.working().empty()) {
            randomChangeWildPos(spin);
        }
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

bool ZiruViduRules::isInBonusCol(int reel) const {
    return std::ranges::any_of(m_bonus.working(), [reel](const MatrixPos& cell) { return cell.y == reel; });
}

bool ZiruViduRules::addBonusSymbol(Spin& spin) {
    std::vector<MatrixPos> cells = ordinaryCells(spin.grid);
    if (cells.empty()) {
        return false;
    }
    const MatrixPos cell = Draw::take(spin.random, cells);
    spin.grid.put(cell, SYMBOL_BONUS);
    m_bonus.working().push_back(cell);
    return true;
}

void ZiruViduRules::randomChangeWildPos(Spin& spin) {
    // Drawn below the rows' declared totals, as the outcome control's counts of wilds are.
    const int wanted =
        drawAgainstFirst(spin.random, spin.mode.inFreeSpins ? spin.level.vecShowWildProb
                                                            : spin.level.vecSymbolChangeToWildProb);
    // The 9s already drawn give way first, even when none is wanted, so that a 9 on the grid
    // afterwards marks a reel about to turn wild.
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCORE_9);
    if (wanted <= 0) {
        return;
    }
    const bool awards = spin.effects.contains(EFFECT_FREE_SPIN);
    std::vector<int> reels = awards ? reelsWithout(spin.grid, {SYMBOL_SCATTER, SYMBOL_BONUS})
                                    : reelsWithout(spin.grid, {SYMBOL_BONUS});
    // Wanting 4 gives at most 3, and wanting 3 with two reels eligible gives 2, which then follows
    // the pattern for two.
    int count = std::min({wanted, kMostReels, static_cast<int>(reels.size())});
    if (count == 3) {
        // Three reels are the first, the middle and the last; a bonus symbol's among them is skipped.
        reels.clear();
        for (const int reel : {0, 2, 4}) {
            if (reel < spin.grid.reels() && !isInBonusCol(reel)) {
                reels.push_back(reel);
            }
        }
        // On five reels with a bonus symbol on reel 2, the list is 0 and 4 and the count drops to
        // 2.
        count = std::min(3, static_cast<int>(reels.size()));
    } else if (count == 2) {
        if (awards && reels.size() == 2) {
            // Two neighbours on a spin that wins free spins: one of them.
            if (reels[1] - reels[0] == 1) {
                reels.erase(reels.begin() + Draw::below(spin.random, 2));
                count = 1;
            }
        } else if (!awards) {
            // Two reels apart, neither holding a bonus symbol.
            std::vector<std::pair<int, int>> pairs;
            // With five reels and a bonus symbol on reel 2, the pairs are 0-3, 0-4, 1-3 and 1-4.
            for (int first = 0; first < spin.grid.reels(); ++first) {
                for (int second = first + 2; second < spin.grid.reels(); ++second) {
                    if (!isInBonusCol(first) && !isInBonusCol(second)) {
                        pairs.emplace_back(first, second);
                    }
                }
            }
            // Bonus symbols on reels 0, 1 and 2 leave just the neighbours 3 and 4: no pair fits,
            // and no reel changes.
            if (pairs.empty()) {
                return;
            }
            const auto [first, second] =
                pairs[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(pairs)))];
            reels = {first, second};
        }
    }
    count = std::min(count, static_cast<int>(reels.size()));
    for (int placed = 0; placed < count; ++placed) {
        const int reel = Draw::take(spin.random, reels);
        const MatrixPos cell{.x = Draw::below(spin.random, spin.grid.rowsOn(reel)), .y = reel};
        spin.grid.put(cell, SYMBOL_SCORE_9);
        m_change.working().push_back(cell);
    }
}

// ---- When the reels have stopped.

void ZiruViduRules::stopped(Spin& spin) {
    // Comes before the early return, so that a spin without changes presents its empty list and
    // the screen does not replay the cells of an earlier one.
    preStoreEffectDate();
    if (m_change.working().empty()) {
        return;
    }
    for (const MatrixPos& cell : m_change.working()) {
        fillReel(spin.grid, cell.y, SYMBOL_WILD);
    }
    repeatAddEffect(spin);
    spin.effects.add(kBigWilds);
}
