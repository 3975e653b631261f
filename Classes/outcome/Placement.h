#pragma once

#include "lines/ResultGrid.h"
#include "util/Draw.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

/// The ways in which the features pick cells. Each gives what fits, and never waits for more.
namespace placement {

/// Takes one element out of the pool, drawn from the whole pool again while it does not fit, as a loop that
/// draws again does. Nothing, and no draw, when none fits; past `Draw::kMaxRedraws` tries one more draw among
/// those that fit.
template <class T, class Fits>
std::optional<T> takeFitting(std::vector<T>& pool, Fits fits) {
    if (std::ranges::none_of(pool, fits)) {
        return std::nullopt;
    }
    auto chosen = pool.begin() + Draw::below(std::ssize(pool));
    for (int tries = 1; !fits(*chosen) && tries < Draw::kMaxRedraws; ++tries) {
        chosen = pool.begin() + Draw::below(std::ssize(pool));
    }
    if (!fits(*chosen)) {
        std::vector<typename std::vector<T>::iterator> fitting;
        for (auto at = pool.begin(); at != pool.end(); ++at) {
            if (fits(*at)) {
                fitting.push_back(at);
            }
        }
        chosen = fitting[static_cast<std::size_t>(Draw::below(std::ssize(fitting)))];
    }
    T taken = std::move(*chosen);
    pool.erase(chosen);
    return taken;
}

/// Takes up to `count` cells out of a pool, in the order drawn.
Cells takeCells(Cells& pool, int count);

/// The same, but a pool that holds fewer than `count` gives all its cells at once, in its own order.
Cells takeCellsOrAll(Cells& pool, int count);

MatrixPos anyCellOf(int reel);

/// Takes up to `count` reels out of `freeReels`, and gives a cell on each.
Cells onDistinctReels(std::vector<int>& freeReels, int count);

/// The same for a forced win: up to `count`, the first two on the three leftmost reels, each reel and its row
/// drawn again until the reel is one of them.
Cells onLeadingReels(std::vector<int>& freeReels, int count);

/// Draws reels by a table's weights until one is among `allowed`; nothing when the weights reach none.
std::optional<int> drawAllowedReel(const std::vector<int>& allowed, const std::function<int()>& drawReel);

/// Like `onDistinctReels`, with the reels drawn by such weights.
Cells onWeightedReels(std::vector<int>& freeReels, int count, const std::function<int()>& drawReel);

/// Writes the symbol once on each of up to `count` reels, and says where.
Cells plant(TAG_SYMBOL_TYPE symbol, int count);

/// Adds up to `count` of a cell's four neighbours to `chosen`, none of them twice.
void addNeighbours(Cells& chosen, const MatrixPos& cell, int count, bool sparesScatters);

/// Turns every such symbol into a pay symbol, and says how many there were.
int removeAll(TAG_SYMBOL_TYPE symbol);

/// Writes the symbol into up to `count` of the cells.
void scatterOver(const Cells& cells, TAG_SYMBOL_TYPE symbol, int count);
/// `count` different numbers below `bound`, drawn as a loop does: each drawn again while it was drawn
/// already (past `Draw::kMaxRedraws` tries, the least one left); all of them when there are fewer.
std::vector<int> distinctRedrawn(int count, int bound);

/// Writes `symbol` into `count` of the cells, each drawn among those left and drawn again while it lies on
/// `reel`; it stops when none is left off the reel.
void scatterOverOffReel(Cells cells, int reel, TAG_SYMBOL_TYPE symbol, int count);

} // namespace placement
