/*
 * Fills the window with stacks. Starting at a random reel and going round, it draws how many
 * neighbouring reels join, writes one drawn symbol over all their cells, then redraws a few of
 * those cells singly. A reel whose size comes out as zero is filled cell by cell instead. The
 * weights come from the current level's rows, and a draw that yields nothing counts as zero.
 */
#include "outcome/StackedColumns.h"

#include "lines/Lists.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "outcome/SymbolDraw.h"
#include "outcome/WeightRow.h"
#include "tables/CsvUtil.h"

#include <algorithm>
#include <numeric>

namespace stackedColumns {
namespace {

using RowField = CsvLevelsInfo::Row CsvLevelsInfo::*;

constexpr RowField kGroupSizeRows[] = {
    &CsvLevelsInfo::vecStacked1stColumnProb, &CsvLevelsInfo::vecStacked2ndColumnProb,
    &CsvLevelsInfo::vecStacked3rdColumnProb, &CsvLevelsInfo::vecStacked4thColumnProb,
    &CsvLevelsInfo::vecStacked5thColumnProb, &CsvLevelsInfo::vecStacked6thColumnProb};
constexpr RowField kDisturbRows[] = {
    &CsvLevelsInfo::vecStackedDisturb1ColumnProb, &CsvLevelsInfo::vecStackedDisturb2ColumnProb,
    &CsvLevelsInfo::vecStackedDisturb3ColumnProb, &CsvLevelsInfo::vecStackedDisturb4ColumnProb,
    &CsvLevelsInfo::vecStackedDisturb5ColumnProb};

/// These rows have no header: element 0 is a weight like the others.
std::optional<int> drawWholeRow(const std::vector<int>& row) {
    return drawAgainstTotal(row, static_cast<int>(std::accumulate(row.begin(), row.end(), std::int64_t{0})));
}

int drawFromRow(std::span<const RowField> rows, int index) {
    // An index past the table yields 0: a seventh reel starts no stack, and a group of six reels,
    // beyond the five disturb rows, keeps its symbol whole.
    if (index < 0 || index >= lists::count(rows)) {
        return 0;
    }
    return drawWholeRow(*CsvUtil::sharedCsvUtil()->getCsvLevelData().*rows[index]).value_or(0);
}

int getStackedColumnCtrlPronInfo(int reel) {
    return drawFromRow(kGroupSizeRows, reel);
}

int getStackedDisturbProbInfo(int groupSize) {
    return drawFromRow(kDisturbRows, groupSize - 1);
}

/// Every reel, going round from `first`.
std::vector<int> getRankStackedCtrlColumn(int first) {
    std::vector<int> reels = grid::reelList();
    std::rotate(reels.begin(), reels.begin() + first, reels.end());
    return reels;
}

void setDisturbSymbol(const MatrixPos& cell) {
    grid::put(cell, symbolDraw::oneSymbolProbCtrl(cell.y, Draw::below(spin::symbolTypeCount())));
}

void setSymbolProbCtrlByOriginal(int reel) {
    // The cells of `grid::ofReel`, bottom up, without a list of them: most reels of most spins come here.
    if (reel < 0 || reel >= grid::reels()) {
        return;
    }
    for (int row = 0, rows = grid::rows(); row < rows; ++row) {
        setDisturbSymbol({row, reel});
    }
}

/// The group's cells, reel by reel, are shuffled whole, and the first of them drawn afresh.
void setStackedDisturb(Cells group, int groupSize) {
    const int count = std::min(getStackedDisturbProbInfo(groupSize), lists::count(group));
    if (count <= 0) {
        return;
    }
    // Shuffling first makes the redrawn cells distinct: two reels of three rows give 6 cells, and
    // a count of 2 changes two different ones.
    Draw::shuffle(group);
    for (int i = 0; i < count; ++i) {
        setDisturbSymbol(group[static_cast<std::size_t>(i)]);
    }
}

} // namespace

void setStackedModeSymbolProbCtrl() {
    const std::vector<int> order = getRankStackedCtrlColumn(Draw::below(grid::reels()));
    for (int next = 0; next < lists::count(order);) {
        // The group's first reel supplies the size row, and the size is cut to the reels left.
        // With five reels from reel 3 the order is 3, 4, 0, 1, 2; after a group of four, a draw of
        // 3 becomes 1.
        const int size = std::min(getStackedColumnCtrlPronInfo(order[next]), lists::count(order) - next);
        if (size == 0) {
            setSymbolProbCtrlByOriginal(order[next++]);
            continue;
        }
        Cells group;
        for (int i = 0; i < size; ++i) {
            lists::append(group, grid::ofReel(order[next++]));
        }
        grid::putAll(group, getStackedSymbolProb());
        setStackedDisturb(group, size);
    }
}

TAG_SYMBOL_TYPE getStackedSymbolProb() {
    const auto level = CsvUtil::sharedCsvUtil()->getCsvLevelData();
    const std::optional<int> place = drawWholeRow(level->vecStackedSymbolProb);
    // The last weight stands for the wild, the others for the symbol type equal to their place: of
    // 12 weights, place 11 gives the wild and place 4 gives type 4.
    return place == lists::count(level->vecStackedSymbolProb) - 1 ? SYMBOL_WILD : place.value_or(0);
}

} // namespace stackedColumns
