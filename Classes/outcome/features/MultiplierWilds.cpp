/*
 * Keeps two lists of wilds with multipliers in the shared state. changeToMultiWildProbCtrl fills
 * placedMultiWilds with wilds it writes into the grid itself, as many as the schedule deals to the
 * spin. randomWildMultiCtrl fills m_vecSymbolWild from wilds that already stand in a win, so it
 * needs an evaluated grid. getStructWildMulti picks the list that belongs to the slot mode.
 */
#include "outcome/features/MultiplierWilds.h"

#include "engine/core/Log.h"
#include "tables/CsvUtil.h"

namespace {

// An empty result means the cell is not listed, which a multiplier of 1 would not tell apart.
std::optional<int> multiplierAt(const std::vector<structChangeMultiWild>& wilds, int row, int reel) {
    for (const structChangeMultiWild& wild : wilds) {
        if (wild.row == row && wild.reel == reel) {
            return wild.symbolMulti;
        }
    }
    return std::nullopt;
}

} // namespace

void MultiplierWilds::changeToMultiWildProbCtrl() {
    m_shared.placedMultiWilds.clear();
    if (m_schedule.isOver()) {
        randomCtrlValidNum(CsvUtil::sharedCsvUtil()->getCsvLevelData()->vecChangeToMultiWildProb);
    }
    m_schedule.stepDealt([this](int count) { ctrlChangeMultiWild(count); });
}

void MultiplierWilds::randomCtrlValidNum(const std::vector<int>& row) {
    m_schedule.startCycle(row);
    // The first entry is the length of the cycle, and entry i belongs to spins with i wilds, so
    // the loop starts at 1.
    for (int wilds = 1; wilds < lists::count(row); ++wilds) {
        engine::log::debug("change to multi wild: {} wilds on spins {} of {}", wilds,
                           fmt::join(m_schedule.spinsWith(wilds), ","), row.front());
    }
}

void MultiplierWilds::ctrlChangeMultiWild(int count) {
    // Cells are drawn from a pool of the whole window, row by row: a scatter, bonus or wild drawn leaves the
    // pool and the draw goes on.
    Cells pool = grid::byRow();
    // Can end up shorter than the count when the pool runs out of ordinary symbols.
    Cells chosen;
    while (!pool.empty() && lists::count(chosen) < count) {
        const MatrixPos cell = Draw::take(pool);
        if (const TAG_SYMBOL_TYPE type = grid::at(cell);
            type != SYMBOL_SCATTER && type != SYMBOL_BONUS && type != SYMBOL_WILD) {
            chosen.push_back(cell);
        }
    }
    for (const MatrixPos& cell : chosen) {
        m_shared.placedMultiWilds.push_back({cell.x, cell.y, m_ctrl.getSmallWildMultiProbCtrl()});
        grid::put(cell, SYMBOL_WILD);
    }
}

void MultiplierWilds::randomWildMultiCtrl() {
    m_shared.m_vecSymbolWild.clear();
    for (const LineInfoTag& win : lines().getSpinValidLineInfo()) {
        if (win.symbolType == SYMBOL_SCATTER || win.symbolType == SYMBOL_BONUS) {
            continue;
        }
        Cells matched = win.winCells;
        // Only the matched part of the line counts: with 3 matches on 5 cells, a wild in the fifth
        // gets no multiplier. The minimum keeps resize from adding default cells when the line is
        // shorter.
        matched.resize(std::min(lists::count(matched), win.matchCount));
        for (const MatrixPos& wild : grid::holding(matched, {SYMBOL_WILD})) {
            addSymbolWildMatrix(wild);
        }
    }
    if (m_shared.m_vecSymbolWild.empty()) {
        return;
    }
    // Comes after the list is complete, so that the new evaluation can find every multiplier.
    lines().repetCalcKeeping({EFFECT_FREE_SPIN_OVER, EFFECT_LEVELUP});
    queue(EFFECT_MULTI_WILD);
}

void MultiplierWilds::addSymbolWildMatrix(const MatrixPos& cell) {
    // A wild shared by several winning lines is drawn for once and keeps that multiplier on all of
    // them.
    if (!multiplierAt(m_shared.m_vecSymbolWild, cell.x, cell.y)) {
        m_shared.m_vecSymbolWild.push_back({cell.x, cell.y, m_ctrl.getWildMultipProb()});
    }
}

// A cell that is not listed counts as 1, which leaves a product unchanged.
int MultiplierWilds::getStructWildMulti(int row, int reel) const {
    if (spin::modeIn({MODE_CHANGE_TO_SMALL_WILD, MODE_BONUS_CHANGE_BIG_WILD})) {
        return multiplierAt(m_shared.placedMultiWilds, row, reel).value_or(1);
    }
    if (spin::modeIn({MODE_SMALL_WILD_TO_MULTIPLE, MODE_OUSIDE_LINE_CHANGE_BIG_WILD,
                      MODE_FREESPIN_DIVIDE_WILD, MODE_SYMBOL_PAIR_CHANGE_BIG_WILD_STACKED,
                      MODE_RANDOM_CHANGE_WILD_FS_SHOW_BIG_WILD, MODE_MOVE_BIG_SYMBOL,
                      MODE_EXIST_WILD_CHANGE_TO_MORE_WILD}) ||
        outcomeRow().listedWildMultipliers) {
        return multiplierAt(m_shared.m_vecSymbolWild, row, reel).value_or(1);
    }
    if (spin::slotMode() == MODE_MOVE_CHANGE_TO_WILD) {
        for (const MoveLineInfo& record : m_ctrl.getVecMoveLineInfo()) {
            if (lists::contains(record.vecLinePos, MatrixPos{row, reel})) {
                return record.iWildMulti;
            }
        }
    }
    return 1;
}
