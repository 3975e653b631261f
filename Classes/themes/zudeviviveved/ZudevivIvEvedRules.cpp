/*
 * Rewrites each drawn grid before its lines are evaluated, and queues the wild figures' effects
 * once the reels have stopped. drawn() takes one of three paths: free spins, the respin of a
 * running special play, or an ordinary spin that may start one. Each path edits the grid and notes
 * per reel what became of its big symbol. The flag m_respin and the two wild reels carry over from
 * the special spin to its respin, and stopped() lowers the flag, so each draw must be followed by
 * its stop.
 */
#include "themes/zudeviviveved/ZudevivIvEvedRules.h"

#include "themes/common/ScatterMoveRules.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

namespace {

constexpr int kOuterReels[] = {ZudevivIvEvedRules::kFirstReel, ZudevivIvEvedRules::kLastReel};
constexpr int kSpecialPlay = 1;

TAG_SYMBOL_TYPE paySymbol(engine::Random& random) {
    // The bound is exclusive, so the + 1 lets SYMBOL_SCORE_1 itself be drawn.
    return static_cast<TAG_SYMBOL_TYPE>(Draw::below(random, SYMBOL_SCORE_1 + 1));
}

} // namespace

ZudevivIvEvedRules::BigSymbol ZudevivIvEvedRules::bigSymbol(int reel) const {
    // A reel outside the array counts as untouched instead of failing.
    return reel >= 0 && reel < std::ssize(m_bigSymbols) ? m_bigSymbols[static_cast<std::size_t>(reel)]
                                                        : BigSymbol::Kept;
}

std::vector<MatrixPos> ZudevivIvEvedRules::getUsePos(const SymbolGrid& grid) {
    std::vector<MatrixPos> cells;
    for (const int reel : kOuterReels) {
        for (int row = 0; row < grid.rows(); ++row) {
            // In a MatrixPos x is the row and y the reel.
            cells.push_back({.x = row, .y = reel});
        }
    }
    return cells;
}

// ---- While the outcome is drawn.

void ZudevivIvEvedRules::drawn(Spin& spin) {
    // Marks of the last spin go first. The two wild reels are not reset here, because the respin
    // path still has to read them.
    m_specialPlay = false;
    m_silentReels.clear();
    m_bigSymbols.fill(BigSymbol::Kept);
    if (spin.mode.inFreeSpins) {
        // Scatters that the outer wilds would cover are moved first, so that a retrigger is kept.
        if (spin.freeSpins.awarded > 0) {
            moveOffReels(spin, SYMBOL_SCATTER, kOuterReels);
        }
        freeSpinReplaceSymbol(spin);
    } else if (m_respin) {
        inReSpinReplaceSymbol(spin);
    } else {
        // With no special play running, the reels of an earlier one are forgotten before a new one
        // may be drawn.
        m_type1WildCol = -1;
        m_type2WildCol = -1;
        normalSpecialPlayCalc(spin);
    }
    // This comes after the rewrite, as the wild list and the lines must both be taken from the
    // final grid.
    calcHaveWildCol(spin);
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

// Draws each cell of the reel anew and marks the reel as having no big symbol. The reel must be a
// real one: at() throws on -1.
void ZudevivIvEvedRules::refillReel(Spin& spin, int reel) {
    for (const MatrixPos& cell : cellsOfReel(spin.grid, reel)) {
        spin.grid.put(cell, paySymbol(spin.random));
    }
    m_bigSymbols.at(static_cast<std::size_t>(reel)) = BigSymbol::None;
}

void ZudevivIvEvedRules::appointLineToBigWild(Spin& spin, int reel) {
    // A reel that is not on the grid, such as an unset -1, is passed over.
    if (reel < 0 || reel >= spin.grid.reels()) {
        return;
    }
    fillReel(spin.grid, reel, SYMBOL_WILD);
    m_bigSymbols.at(static_cast<std::size_t>(reel)) = BigSymbol::Whole;
}

std::vector<int> ZudevivIvEvedRules::getBigWildColVec(const SymbolGrid& grid) {
    std::vector<int> reels;
    for (int reel = 0; reel < grid.reels(); ++reel) {
        const std::vector<MatrixPos> cells = cellsOfReel(grid, reel);
        // all_of is true for an empty range, so a reel without cells has to be ruled out by
        // itself.
        if (!cells.empty() &&
            std::ranges::all_of(cells, [&](const MatrixPos& cell) { return grid.at(cell) == SYMBOL_WILD; })) {
            reels.push_back(reel);
        }
    }
    return reels;
}

void ZudevivIvEvedRules::removeSymbolScatter(Spin& spin) {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
}

void ZudevivIvEvedRules::freeSpinReplaceSymbol(Spin& spin) {
    for (const int reel : kOuterReels) {
        appointLineToBigWild(spin, reel);
    }
    // The inner reels, 1 to 4 on a six-reel grid, lose their wilds cell by cell while their other
    // symbols stay. Each is marked None whether or not it held a wild.
    for (int reel = kFirstReel + 1; reel < spin.grid.reels() - 1; ++reel) {
        for (const MatrixPos& cell : cellsOfReel(spin.grid, reel)) {
            if (spin.grid.at(cell) == SYMBOL_WILD) {
                spin.grid.put(cell, paySymbol(spin.random));
            }
        }
        m_bigSymbols.at(static_cast<std::size_t>(reel)) = BigSymbol::None;
    }
}

void ZudevivIvEvedRules::inReSpinReplaceSymbol(Spin& spin) {
    const int first = m_type1WildCol;
    const int second = m_type2WildCol;
    removeSymbolScatter(spin);
    appointLineToBigWild(spin, first);
    appointLineToBigWild(spin, second);
    m_silentReels = {first, second};
    // Any other reel that the draw left wholly wild is refilled, so that just the special play's
    // two can stand whole.
    for (const int reel : getBigWildColVec(spin.grid)) {
        if (reel != first && reel != second) {
            refillReel(spin, reel);
        }
    }
    // The two reels stay wild when exactly one respin is left at the draw. On any other count they
    // are refilled too, though they remain on the silent list.
    if (spin.respins.left != 1) {
        refillReel(spin, first);
        refillReel(spin, second);
    }
}

// Draws whether a special play starts and on which two reels, then turns those reels wild and
// grants one respin. With reels 1 and 4 drawn, both fill with wilds, respins.left becomes 1 and
// m_respin stays up for the next draw.
void ZudevivIvEvedRules::normalSpecialPlayCalc(Spin& spin) {
    const bool drawnSpecial =
        Draw::weightedAfterFirst(spin.random, spin.level.vecNormalSpecialPlayProb) == kSpecialPlay;
    std::optional<int> first;
    std::optional<int> second;
    if (drawnSpecial) {
        first = Draw::weightedAfterFirst(spin.random, spin.level.vecNormalWild1PosProb);
        // The second reel is drawn again while it is the first; rows that leave no other reel give no play.
        second = drawWeightedAfterFirstFitting(spin.random, spin.level.vecNormalWild2PosProb,
                                               [&](int reel) { return reel != *first; });
    }
    // An empty second means that no play was drawn or no second reel fitted. It is tested first
    // because a set second implies a set first, which makes the reads after it valid.
    if (!second || *first >= spin.grid.reels() || *second >= spin.grid.reels()) {
        // Without the play, one wholly wild reel at most survives. If reels 0, 2 and 3 are whole
        // and 2 is picked, 0 and 3 are refilled and 2 stays as drawn.
        std::vector<int> wildReels = getBigWildColVec(spin.grid);
        if (wildReels.size() >= 2) {
            const int kept =
                wildReels[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(wildReels)))];
            for (const int reel : wildReels) {
                if (reel != kept) {
                    refillReel(spin, reel);
                }
            }
        }
        return;
    }
    spin.respins.left = 1;
    m_respin = true;
    m_specialPlay = true;
    m_type1WildCol = *first;
    m_type2WildCol = *second;
    // This has to run before the two reels are filled: afterwards the search would find them as
    // well and refill them.
    for (const int reel : getBigWildColVec(spin.grid)) {
        refillReel(spin, reel);
    }
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        if (reel == *first || reel == *second) {
            fillReel(spin.grid, reel, SYMBOL_WILD);
            m_bigSymbols.at(static_cast<std::size_t>(reel)) = BigSymbol::Whole;
        }
    }
    removeSymbolScatter(spin);
}

// Reels are appended without a check for duplicates. In free spins the outer reels are found on
// the grid and then added again, giving 0, 5, 0, 5.
void ZudevivIvEvedRules::calcHaveWildCol(const Spin& spin) {
    m_haveWildCols.clear();
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        if (spin.grid.reelShows(reel, SYMBOL_WILD)) {
            m_haveWildCols.push_back(reel);
        }
    }
    if (spin.mode.inFreeSpins) {
        m_haveWildCols.push_back(kFirstReel);
        m_haveWildCols.push_back(kLastReel);
    }
    if (m_respin) {
        m_haveWildCols.push_back(m_type1WildCol);
        m_haveWildCols.push_back(m_type2WildCol);
    }
}

// ---- When the reels have stopped.

void ZudevivIvEvedRules::preStoreEffectDate() {
    // These copies last until the next stop, whereas an ordinary draw sets the originals back to
    // -1.
    m_firstColNum = m_type1WildCol;
    m_secondColNum = m_type2WildCol;
}

void ZudevivIvEvedRules::stopped(Spin& spin) {
    preStoreEffectDate();
    if (m_respin) {
        // The effect carries the first reel's cells alone; the second reel is read through
        // secondColNum().
        wildsAtStop(spin, cellsOfReel(spin.grid, m_firstColNum), kRespinWilds);
        // While a respin is left the flag stays up, which sends the next draw down the respin
        // path. At 0 the play is over.
        if (spin.respins.left == 0) {
            m_respin = false;
        }
    } else if (spin.mode.inFreeSpins) {
        // One effect covers both outer reels, so their cells are joined into one list.
        std::vector<MatrixPos> outer = cellsOfReel(spin.grid, kFirstReel);
        std::ranges::copy(cellsOfReel(spin.grid, kLastReel), std::back_inserter(outer));
        wildsAtStop(spin, outer, kFreeSpinWilds);
    }
}
