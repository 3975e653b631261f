/*
 * Picks random cells and reels for the features, and in some helpers writes symbols into them. A
 * cell is a row in `x` and a reel in `y`. Most picks shrink a pool that the caller passes by
 * reference, so later calls on the same pool go on with what is left. Where a draw has to meet a
 * condition, it is repeated up to `Draw::kMaxRedraws` tries and then settled by a direct search,
 * so that the loop ends.
 */
#include "outcome/Placement.h"

#include "lines/Lists.h"
#include "outcome/SymbolDraw.h"
#include "util/Draw.h"

#include <algorithm>

namespace placement {

Cells takeCells(Cells& pool, int count) {
    Cells taken;
    while (lists::count(taken) < count && !pool.empty()) {
        taken.push_back(Draw::take(pool));
    }
    return taken;
}

Cells takeCellsOrAll(Cells& pool, int count) {
    // A short pool is handed over whole without a draw and left empty. With 3 cells and a count of
    // 5 all 3 come back in pool order; with 5 cells and a count of 5 they are drawn one by one.
    if (count > 0 && lists::count(pool) < count) {
        return std::exchange(pool, {});
    }
    return takeCells(pool, count);
}

MatrixPos anyCellOf(int reel) {
    return {Draw::below(grid::rows()), reel};
}

Cells onDistinctReels(std::vector<int>& freeReels, int count) {
    Cells cells;
    while (lists::count(cells) < count && !freeReels.empty()) {
        cells.push_back(anyCellOf(Draw::take(freeReels)));
    }
    return cells;
}

Cells onLeadingReels(std::vector<int>& freeReels, int count) {
    constexpr int kLeadingReels = 3;
    constexpr int kLeadingPicks = 2;
    // Takes a place in `freeReels`, not a reel number: in {1, 3, 4}, place 1 is reel 3 and does
    // not lead.
    const auto leads = [&](std::size_t index) { return freeReels[index] < kLeadingReels; };
    Cells cells;
    while (lists::count(cells) < count && !freeReels.empty()) {
        // A reel and a row, drawn again together until the reel leads; with no leading reel free the draw
        // stands, as it does for the later picks.
        const bool mustLead = lists::count(cells) < kLeadingPicks &&
                              std::ranges::any_of(freeReels, [](int reel) { return reel < kLeadingReels; });
        auto index = static_cast<std::size_t>(Draw::below(std::ssize(freeReels)));
        int row = Draw::below(grid::rows());
        for (int tries = 1; mustLead && !leads(index) && tries < Draw::kMaxRedraws; ++tries) {
            index = static_cast<std::size_t>(Draw::below(std::ssize(freeReels)));
            row = Draw::below(grid::rows());
        }
        // The tries ran out, so the first leading reel in the list is taken, with the row of the
        // last draw. The search cannot miss, because `mustLead` holds only while such a reel is
        // free.
        if (mustLead && !leads(index)) {
            index = static_cast<std::size_t>(
                std::ranges::find_if(freeReels, [](int reel) { return reel < kLeadingReels; }) -
                freeReels.begin());
        }
        cells.push_back({row, freeReels[index]});
        freeReels.erase(freeReels.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return cells;
}

std::optional<int> drawAllowedReel(const std::vector<int>& allowed, const std::function<int()>& drawReel) {
    if (allowed.empty()) {
        return std::nullopt;
    }
    const auto isAllowed = [&](int reel) { return lists::contains(allowed, reel); };
    const int reel = Draw::until(drawReel, isAllowed);
    // Tested once more, so that a reel outside `allowed` never reaches the caller, who would
    // remove it from its list.
    return isAllowed(reel) ? std::optional(reel) : std::nullopt;
}

Cells onWeightedReels(std::vector<int>& freeReels, int count, const std::function<int()>& drawReel) {
    Cells cells;
    while (lists::count(cells) < count) {
        const std::optional<int> reel = drawAllowedReel(freeReels, drawReel);
        // Either no reel is left or the weights reach none of them; the cells found so far are
        // returned, which may be fewer than `count`.
        if (!reel) {
            break;
        }
        lists::removeFirst(freeReels, *reel);
        cells.push_back(anyCellOf(*reel));
    }
    return cells;
}

Cells plant(TAG_SYMBOL_TYPE symbol, int count) {
    std::vector<int> reels = grid::reelList();
    Cells cells = onDistinctReels(reels, count);
    grid::putAll(cells, symbol);
    return cells;
}

void addNeighbours(Cells& chosen, const MatrixPos& cell, int count, bool sparesScatters) {
    Cells around{{cell.x, cell.y - 1}, {cell.x, cell.y + 1}, {cell.x - 1, cell.y}, {cell.x + 1, cell.y}};
    // The bounds test comes first, so `grid::at` is not asked about a cell outside the grid. Of
    // the neighbours of row 0, reel 0, only row 0, reel 1 and row 1, reel 0 can remain.
    std::erase_if(around, [&](const MatrixPos& next) {
        return !grid::contains(next) || lists::contains(chosen, next) ||
               (sparesScatters && grid::at(next) == SYMBOL_SCATTER);
    });
    lists::append(chosen, takeCells(around, count));
}

int removeAll(TAG_SYMBOL_TYPE symbol) {
    const Cells cells = grid::holding(grid::byReel(), {symbol});
    grid::redraw(cells, symbolDraw::anyPay);
    return lists::count(cells);
}

void scatterOver(const Cells& cells, TAG_SYMBOL_TYPE symbol, int count) {
    grid::putAll(Draw::sample(cells, count), symbol);
}

std::vector<int> distinctRedrawn(int count, int bound) {
    // A negative bound gives an empty list here, and the loop below then does not run.
    std::vector<bool> drawn(static_cast<std::size_t>(std::max(bound, 0)), false);
    std::vector<int> chosen;
    while (std::ssize(chosen) < std::min(count, bound)) {
        int value = Draw::below(bound);
        for (int tries = 1; drawn[static_cast<std::size_t>(value)] && tries < Draw::kMaxRedraws; ++tries) {
            value = Draw::below(bound);
        }
        if (drawn[static_cast<std::size_t>(value)]) {
            // An undrawn number must exist, since fewer than `bound` are chosen. With 0, 1 and 3
            // drawn out of 5, this gives 2.
            value = static_cast<int>(std::ranges::find(drawn, false) - drawn.begin());
        }
        drawn[static_cast<std::size_t>(value)] = true;
        chosen.push_back(value);
    }
    return chosen;
}

void scatterOverOffReel(Cells cells, int reel, TAG_SYMBOL_TYPE symbol, int count) {
    const auto offReel = [reel](const MatrixPos& cell) { return cell.y != reel; };
    // `cells` is a copy, so the caller's list stays whole. Cells on `reel` remain in the draw and
    // only cost tries; the test here guarantees that the search below finds a cell.
    for (int placed = 0; placed < count && std::ranges::any_of(cells, offReel); ++placed) {
        auto chosen = cells.begin() + Draw::below(std::ssize(cells));
        for (int tries = 1; !offReel(*chosen) && tries < Draw::kMaxRedraws; ++tries) {
            chosen = cells.begin() + Draw::below(std::ssize(cells));
        }
        if (!offReel(*chosen)) {
            chosen = std::ranges::find_if(cells, offReel);
        }
        grid::put(*chosen, symbol);
        cells.erase(chosen);
    }
}

} // namespace placement
