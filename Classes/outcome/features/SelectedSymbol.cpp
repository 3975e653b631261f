/*
 * Applies the player's choice of symbol to a free spin, then checks the grid for a complete set of
 * specials. spread runs before collect, so the check sees the changed grid.
 */
#include "outcome/features/SelectedSymbol.h"

#include "outcome/Placement.h"
#include "state/DataCenter.h"

namespace {

/// In the order in which they are collected.
constexpr std::initializer_list<TAG_SYMBOL_TYPE> kSpecials{SYMBOL_SCORE_5, SYMBOL_SCORE_7, SYMBOL_SCORE_9};

} // namespace

void SelectedSymbol::randomFreespinSelectType() {
    reset();
    const TAG_SYMBOL_TYPE selected = DataCenter::SharedDataCenter()->freeSpin.freeSpinSelectSymbol;
    if (lines().getFreeSpinBeginFlag() && selected == SYMBOL_NONE) {
        queue(EFFECT_SELECT_TYPE);
    } else if (spin::inFreeSpins() && selected != SYMBOL_NONE) {
        // Free spins played before any choice change nothing, and collect as the base game does.
        spread(selected);
    }
    collect();
}

void SelectedSymbol::spread(TAG_SYMBOL_TYPE selected) {
    m_shared.m_eChooseSymbolType = selected;
    // The open cells are listed before anything is written, so the added symbols cover neither a
    // scatter nor a special that has landed. The specials are converted afterwards, which leaves
    // collect only one kind and therefore no set.
    const Cells open = grid::notHolding(grid::notHolding(grid::byRow(), kSpecials), {SYMBOL_SCATTER});
    placement::scatterOver(open, selected, m_ctrl.getRandomAddDragonProb());
    grid::putAll(grid::holding(grid::byReel(), kSpecials), selected);
    lines().repetCalcLineInfo();
}

void SelectedSymbol::collect() {
    if (!std::ranges::all_of(kSpecials, grid::shows)) {
        return;
    }
    for (const TAG_SYMBOL_TYPE special : kSpecials) {
        lists::append(m_vecCollectSymbol, grid::holding(grid::byReel(), {special}));
        // resize fills only the new places, which keeps both lists in step: two cells of the first
        // special and three of the next give two entries of the one, then three of the other.
        m_vecCollectNum.resize(m_vecCollectSymbol.size(), special);
    }
    queue(EFFECT_COLLECT_SAME_SYMBOL);
}

void SelectedSymbol::reset() {
    m_vecCollectSymbol.clear();
    m_vecCollectNum.clear();
}
