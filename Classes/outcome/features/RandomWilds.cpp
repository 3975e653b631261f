/*
 * Plants wilds in three ways: a sequence that brings back one stored grid, a lone teaser, and a
 * free-spin wild on the first reel. randomChangeWildCtrl chooses between them and writes the
 * sequence and teaser wilds at once, while the free-spin wild is only picked and queued there and
 * reaches the grid in replaceFreeSpinRandomWild, which must come later in the same spin. The
 * sequence lives in m_bRandomWildMode, its list of cells and the snapshot in m_shared.
 */
#include "outcome/features/RandomWilds.h"

#include "outcome/Placement.h"
#include "state/DataCenter.h"

namespace {

constexpr int kFreeHits = 3;
constexpr int kReplays = 2;
constexpr int kRightTeaserReel = 4;

} // namespace

void RandomWilds::randomChangeWildCtrl() {
    DataCenter& data = *DataCenter::SharedDataCenter();
    if (lines().getFreeSpinBeginFlag()) {
        data.freeSpin.freeHitsLeft = kFreeHits;
        lines().setNextFreeTimes(kFreeHits);
    }
    // startSequence sets this count to 2. At 0 the old sequence is dropped before the mode is
    // looked at, so the same spin can already start another.
    if (data.spin.randomWildRestarts == 0) {
        cleanRandomWildModeInfo();
    }
    if (spin::inFreeSpins()) {
        moveFreeSpinWild();
    } else if (!lines().getFreeSpinBeginFlag()) {
        cleanFreespinRandomWildInfo();
    }
    if (m_bRandomWildMode) {
        return continueSequence();
    }

    m_vecRandomWildPos.clear();
    m_vecInValidRandomWildPos.clear();
    // Comes after the branch for a running sequence, so an award of free spins prevents a new
    // sequence or a teaser but does not stop a replay.
    if (lines().checkFreeSpinEffect()) {
        return;
    }
    if (m_ctrl.getIsRandomWild()) {
        startSequence();
    } else if (m_ctrl.getIsRandomInvalidWild() && !spin::inFreeSpins()) {
        tease();
    }
}

void RandomWilds::moveFreeSpinWild() {
    // A row of the first reel other than the wild's, drawn again while it holds a scatter. A running sequence
    // draws it too, and keeps the wild where it is.
    Cells rows = grid::except(grid::ofReel(0), m_vecFreeSpinRandomWildPos);
    const std::optional<MatrixPos> cell =
        placement::takeFitting(rows, [](const MatrixPos& row) { return grid::at(row) != SYMBOL_SCATTER; });
    if (m_bRandomWildMode) {
        return;
    }
    // If no row fits, the list stays empty: no effect is queued, and replaceFreeSpinRandomWild
    // returns early.
    m_vecFreeSpinRandomWildPos.clear();
    if (cell) {
        m_vecFreeSpinRandomWildPos.push_back(*cell);
        queue(EFFECT_FREE_CHANGE_RANDOM_WILD);
    }
}

void RandomWilds::startSequence() {
    m_bRandomWildMode = true;
    DataCenter::SharedDataCenter()->spin.randomWildRestarts = kReplays;
    if (spin::inFreeSpins()) {
        // The first reel gets no draw here, because in free spins it has its own wild.
        m_vecRandomWildPos.push_back(placement::anyCellOf(grid::reels() - 1));
    } else {
        // A row is drawn for every reel, and the first and the last reel keep theirs.
        for (const int reel : grid::reelList()) {
            const MatrixPos cell = placement::anyCellOf(reel);
            if (reel == 0 || reel == grid::reels() - 1) {
                m_vecRandomWildPos.push_back(cell);
            }
        }
    }
    grid::putAll(m_vecRandomWildPos, SYMBOL_WILD);
    m_shared.m_vecValidSymbolInfo = grid::snapshot();
    // Joins the list only after the grid is written and stored, so the snapshot lacks this wild.
    // The replays write it with the others and cannot draw its cell again.
    lists::append(m_vecRandomWildPos, m_vecFreeSpinRandomWildPos);
}

// Throws away the newly spun grid for the stored one, adds a wild and stores the result for the
// next replay. A start with 2 wilds thus gives 3, then 4.
void RandomWilds::continueSequence() {
    grid::restore(m_shared.m_vecValidSymbolInfo);
    // The reel, then the row, both drawn again while the cell is taken.
    const auto open = [this](const MatrixPos& cell) { return !adjustVecCtrlRandomWildPos(cell); };
    if (std::ranges::any_of(grid::byReel(), open)) {
        const auto draw = [] {
            const int reel = Draw::below(grid::reels());
            return MatrixPos{Draw::below(grid::rows()), reel};
        };
        MatrixPos cell = Draw::until(draw, open);
        // The repeated draw can end on a taken cell, so the last resort is a pick from the list of
        // open ones, which the check above has shown not to be empty.
        if (!open(cell)) {
            cell = Draw::pick(lists::keepIf(grid::byReel(), open));
        }
        m_vecRandomWildPos.push_back(cell);
    }
    grid::putAll(m_vecRandomWildPos, SYMBOL_WILD);
    m_shared.m_vecValidSymbolInfo = grid::snapshot();
}

void RandomWilds::tease() {
    // The right-hand reel is capped at the last one: with three reels, min(4, 2) gives reel 2.
    const int reel = Draw::percent(50) ? 0 : std::min(kRightTeaserReel, grid::reels() - 1);
    m_vecInValidRandomWildPos = {placement::anyCellOf(reel)};
    grid::putAll(m_vecInValidRandomWildPos, SYMBOL_WILD);
}

void RandomWilds::replaceFreeSpinRandomWild() {
    bool& hit = DataCenter::SharedDataCenter()->freeSpin.randomWildOnLine;
    // Cleared before the early return, so that a hit from the previous spin does not linger.
    hit = false;
    if (m_vecFreeSpinRandomWildPos.empty()) {
        return;
    }
    if (spin::isFreeSpin()) {
        grid::putAll(m_vecFreeSpinRandomWildPos, SYMBOL_WILD);
        lines().repetCalcKeepingRoundEffects({EFFECT_FREE_CHANGE_RANDOM_WILD, EFFECT_CHANGE_RANDOM_WILD});
    }
    // The lines have been worked out again with the wild in place, so this sees its wins. A win
    // during a sequence is not counted as a hit.
    hit = adjustRandomWildInValidLine() && !m_bRandomWildMode;
    if (hit) {
        queue(EFFECT_SUB_FREESPIN_COUNT);
    }
}

// The list must not be empty, since front() needs an element. The caller checks that first.
bool RandomWilds::adjustRandomWildInValidLine() const {
    return lines().isWinningCell(m_vecFreeSpinRandomWildPos.front());
}

void RandomWilds::cleanRandomWildModeInfo() {
    m_vecRandomWildPos.clear();
    m_shared.m_vecValidSymbolInfo.clear();
    m_bRandomWildMode = false;
}

void RandomWilds::cleanFreespinRandomWildInfo() {
    m_vecFreeSpinRandomWildPos.clear();
    lines().removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_FREE_CHANGE_RANDOM_WILD);
}

void RandomWilds::reset() {
    cleanRandomWildModeInfo();
    m_vecInValidRandomWildPos.clear();
    m_vecFreeSpinRandomWildPos.clear();
}
