/*
 * Decides in each free spin whether a wolf lands on the last reel, and lists the cells that are to
 * turn wild with it. Wolves that landed by themselves are redrawn first; then one is placed by the
 * drawn number or for an owed big win, which also plants wood and grass. The listed cells keep
 * their plain symbols here. The big-win counters outlive the lists, which are emptied on each
 * call.
 */
#include "outcome/features/EndLineBigWild.h"

#include "outcome/Placement.h"
#include "outcome/SymbolDraw.h"

namespace {

constexpr TAG_SYMBOL_TYPE kWolf = SYMBOL_SCORE_9;
constexpr TAG_SYMBOL_TYPE kWood = SYMBOL_SCORE_5;
constexpr TAG_SYMBOL_TYPE kGrass = SYMBOL_SCORE_4;
constexpr int kFewestPlanted = 5;
constexpr int kMostPlanted = 8;

} // namespace

void EndLineBigWild::randomFreeSpinEndLineChangeBigWild() {
    reset();
    if (!spin::inFreeSpins()) {
        return;
    }
    const bool bigWin = isBigWinDue();
    const bool changed = grid::redraw(grid::holding(grid::byRow(), {kWolf}), symbolDraw::payBelowTop);
    // With a wolf the stop evaluates again; without one nothing else would.
    if (!placeWolf(bigWin) && changed) {
        lines().repetCalcKeepingRoundEffects();
    }
}

bool EndLineBigWild::isBigWinDue() {
    if (!m_shared.bigWinOwed || lines().getFreeSpinCount() == 0) {
        return false;
    }
    if (m_bigWinSpin == 0) {
        m_bigWinSpin = Draw::between(1, lines().getFreeSpinCount());
    }
    // With 3 drawn, the third counted spin gives the win.
    return ++m_spinsCounted == m_bigWinSpin;
}

bool EndLineBigWild::placeWolf(bool bigWin) {
    const int lastReel = grid::reels() - 1;
    const bool coversTrigger =
        awardsFreeSpins() || (grid::reelShows(lastReel, SYMBOL_BONUS) &&
                              lists::count(grid::holding(grid::byRow(), {SYMBOL_BONUS})) >= 3);
    const bool lastChance = bigWin && lines().getFreeSpinCount() == 1 && !awardsFreeSpins();
    if (coversTrigger && !lastChance) {
        // A due win that would cover a trigger moves on by one: from spin 3 to 4, which the next
        // count reaches.
        m_bigWinSpin += bigWin ? 1 : 0;
        return false;
    }
    if (m_ctrl.getEndLineChangeBigWildNum() == 0 && !bigWin) {
        return false;
    }

    const Cells others = grid::offReel(grid::byRow(), lastReel);
    if (!coversTrigger) {
        for (const MatrixPos& cell : grid::holding(others, {kWood, kGrass})) {
            addTurning(cell);
        }
    }
    if (bigWin) {
        plantBigWin(grid::notHolding(others, {kWood, kGrass}));
    }
    m_cells.wolf = {placement::anyCellOf(lastReel)};
    grid::putAll(m_cells.wolf, kWolf);
    return true;
}

void EndLineBigWild::addTurning(const MatrixPos& cell) {
    m_cells.turning.push_back(cell);
    (grid::at(cell) == kWood ? m_cells.wood : m_cells.grass).push_back(cell);
}

void EndLineBigWild::plantBigWin(Cells open) {
    int count = std::min(Draw::between(kFewestPlanted, kMostPlanted), lists::count(open));
    // Each planted cell leaves the list, so none is planted twice. Place 3 gives wood and place 4
    // grass; a single cell left has place 0 and gives grass.
    for (; count > 0; --count) {
        // The place drawn in what is left decides between wood and grass.
        const int drawn = Draw::below(lists::count(open));
        const MatrixPos cell = open[drawn];
        open.erase(open.begin() + drawn);
        // Written before the cell is listed, since `addTurning` reads the grid to tell wood from
        // grass.
        grid::put(cell, drawn % 2 == 1 ? kWood : kGrass);
        addTurning(cell);
    }
    m_shared.bigWinOwed = false;
    m_bigWinSpin = 0;
    m_spinsCounted = 0;
}
