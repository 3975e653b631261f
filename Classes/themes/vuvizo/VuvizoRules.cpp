#include "themes/vuvizo/VuvizoRules.h"

#include "util/Draw.h"

#include <algorithm>
#include <optional>

using namespace rulekit;

namespace {

constexpr int kEarliestBigWinCount = 2;
constexpr int kBigWinCounts = 3;
constexpr int kBigWinReels = 2;
constexpr int kBigWinCandidateReels = 3;

} // namespace

bool VuvizoRules::isHaveBonus(const SymbolGrid& grid) {
    return grid.shows(SYMBOL_BONUS);
}

const ForcedBigWin& VuvizoRules::forcedBigWin() {
    using namespace cell;
    // By row, the bottom first. The first grid's own cells draw any pay symbol, the second's any but the
    // lowest.
    static const ForcedBigWin kGrids{
        .first = {.rows = {{{1, 1, 0, kR, 1}, {kR, kR, 1, kR, kR}, {0, 0, kR, kR, 1}}}},
        .second = {.rows = {{{0, kL, 0, kL, 1}, {kL, 0, 1, 1, kL}, {1, 1, kL, kL, kL}}}},
        .ranges = {.random = SymbolRange{.low = SYMBOL_SCORE_9, .high = SYMBOL_SCORE_1},
                   .low = SymbolRange{.low = SYMBOL_SCORE_8, .high = SYMBOL_SCORE_1}},
        .runsCountBonus = true,
    };
    return kGrids;
}

// ---- While the outcome is drawn.

void VuvizoRules::drawn(Spin& spin) {
    getIsInBigWin(spin);
    m_changeWild.restart();
    m_reelTargets.working() = spin.mode.inFreeSpins;
    std::vector<MatrixPos> candidates;
    const bool awardsFreeSpins = spin.freeSpins.awarded > 0;
    const SymbolGrid before = spin.grid;
    if (spin.mode.inFreeSpins) {
        if (bigWinSpin(spin)) {
            addBigWinOneTimes(spin);
        }
        // No bonus symbol shows in free spins; a reel with a scatter stays clear when the spin awards more.
        for (int reel = 0; reel < spin.grid.reels(); ++reel) {
            bool scatter = false;
            for (const MatrixPos& cell : cellsOfReel(spin.grid, reel)) {
                if (spin.grid.at(cell) == SYMBOL_BONUS) {
                    spin.grid.put(cell, Draw::below(spin.random, SYMBOL_SCORE_1 + 1));
                }
                scatter = scatter || spin.grid.at(cell) == SYMBOL_SCATTER;
            }
            if (!scatter || !awardsFreeSpins) {
                candidates.push_back({.x = 0, .y = reel});
            }
        }
        if (bigWinSpin(spin)) {
            candidates.clear();
            for (int reel = 0; reel < kBigWinCandidateReels; ++reel) {
                candidates.push_back({.x = 0, .y = reel});
            }
        }
    } else {
        for (int row = spin.grid.rows() - 1; row >= 0; --row) {
            for (int reel = spin.grid.reels() - 1; reel >= 0; --reel) {
                const MatrixPos cell{.x = row, .y = reel};
                if (row >= spin.grid.rowsOn(reel)) {
                    continue;
                }
                const TAG_SYMBOL_TYPE type = spin.grid.at(cell);
                if (type == SYMBOL_BONUS || (type == SYMBOL_SCATTER && awardsFreeSpins)) {
                    continue;
                }
                candidates.push_back(cell);
            }
        }
    }
    randomChangeWildPos(spin, std::move(candidates));
    // The pay belongs to the grid that the reels show, whichever reels were chosen.
    if (!(spin.grid == before)) {
        spin.evaluateLines();
        if (spin.reelRuns == ReelRuns::Kept) {
            spin.reelRuns = ReelRuns::FromScatters;
        }
    }
}

void VuvizoRules::getIsInBigWin(Spin& spin) {
    if (!spin.mode.inFreeSpins && m_isInBigWin) {
        m_isInBigWin = false;
    }
    // Armed again on every spin while the outcome control owes it: only the free spin that plays it lowers
    // it.
    if (spin.bigWinOwed) {
        m_isInBigWin = true;
        m_bigWinFreeSpinCount = Draw::below(spin.random, kBigWinCounts) + kEarliestBigWinCount;
    }
}

bool VuvizoRules::bigWinSpin(const Spin& spin) const {
    return m_isInBigWin && m_bigWinFreeSpinCount == spin.freeSpins.left;
}

void VuvizoRules::addBigWinOneTimes(Spin& spin) {
    writeForcedBigWin(spin, forcedBigWin());
}

void VuvizoRules::randomChangeWildPos(Spin& spin, std::vector<MatrixPos> candidates) {
    if (spin.mode.inFreeSpins) {
        int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomFSBonusChangeBigWild);
        if (bigWinSpin(spin)) {
            m_isInBigWin = false;
            spin.bigWinOwed = false;
            count = kBigWinReels;
        }
        const int reels = std::min(count, static_cast<int>(candidates.size()));
        while (std::ssize(m_changeWild.working()) < reels) {
            const auto fits = [&candidates](int reel) { return holds(candidates, {.x = 0, .y = reel}); };
            // A table that weighs none of the reels left takes one of them alike; only then is that drawn.
            const std::optional<int> weighed =
                drawWeightedAfterFirstFitting(spin.random, spin.level.vecSpecialShowColProb, fits);
            const int reel = weighed ? *weighed : Draw::pick(spin.random, candidates).y;
            const MatrixPos chosen{.x = 0, .y = reel};
            m_changeWild.working().push_back(chosen);
            std::erase(candidates, chosen);
        }
        spin.reelRuns = ReelRuns::FromScatters;
        return;
    }
    if (!isHaveBonus(spin.grid)) {
        return;
    }
    const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandChangeToWildProb);
    m_changeWild.working() = Draw::sample(spin.random, std::move(candidates), count);
}

// ---- When the reels have stopped.

void VuvizoRules::stopped(Spin& spin) {
    m_changeWild.present();
    m_reelTargets.present();
    if (m_changeWild.presented().empty()) {
        return;
    }
    for (const MatrixPos& target : m_changeWild.presented()) {
        if (targetsAreReels()) {
            fillReel(spin.grid, target.y, SYMBOL_WILD);
        } else {
            spin.grid.put(target, SYMBOL_WILD);
        }
    }
    repeatAddEffect(spin);
    spin.effects.add(kCannon);
}
