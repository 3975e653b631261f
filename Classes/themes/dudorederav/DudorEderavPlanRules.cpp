/*
 * Chooses the cells where coins may land and works out which coins are lit, on a grid where `x` is
 * the row, counted up from the bottom, and `y` the reel. `featurePlan` picks cells that stay
 * joined to the locked ones, and `landingPlan` takes a list of such planned cells and spreads one
 * stop's coins over steps 1 to 3. `litGroup` then spreads the light through landed and locked
 * coins, and the last two functions turn lit cells into outline and backdrop data. Nothing is kept
 * between calls: callers own the lists and the random generator.
 */
#include "themes/dudorederav/DudorEderavPlanRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using rulekit::holds;

namespace dudorederav {

namespace {

// Keeps the list free of repeats and in order of arrival, so a later random pick gives no cell a
// double chance.
void appendNew(std::vector<MatrixPos>& cells, const MatrixPos& cell) {
    if (!holds(cells, cell)) {
        cells.push_back(cell);
    }
}

/// Moves a cell drawn at random from one list to the back of another.
void moveOne(engine::Random& random, std::vector<MatrixPos>& from, std::vector<MatrixPos>& to) {
    // The source list must still hold a cell; callers test for that or cap their count by its size
    // first.
    to.push_back(Draw::take(random, from));
}

} // namespace

// Goes reel by reel, each from row 0 upwards.
std::vector<MatrixPos> Window::cells() const {
    std::vector<MatrixPos> all;
    for (int reel = 0; reel < reels; ++reel) {
        for (int row = 0; row < rows; ++row) {
            all.push_back({.x = row, .y = reel});
        }
    }
    return all;
}

// The order is fixed: below, above, right, left. Cells outside the window are included, which
// `borderPieces` relies on to close the outline at the window's edge.
std::array<MatrixPos, 4> neighbours(const MatrixPos& cell) {
    return {MatrixPos{.x = cell.x - 1, .y = cell.y}, MatrixPos{.x = cell.x + 1, .y = cell.y},
            MatrixPos{.x = cell.x, .y = cell.y + 1}, MatrixPos{.x = cell.x, .y = cell.y - 1}};
}

FewCells neighboursIn(const MatrixPos& cell, const Window& window) {
    FewCells inside;
    for (const MatrixPos& next : neighbours(cell)) {
        if (window.holds(next)) {
            inside.push_back(next);
        }
    }
    return inside;
}

// Grows a joined group of `count` cells around a random candidate. Only the seed must be a
// candidate; the others may be any cell of the window.
std::vector<MatrixPos> triggerCluster(engine::Random& random, const std::vector<MatrixPos>& candidates,
                                      int count, const Window& window) {
    std::vector<MatrixPos> cluster;
    if (candidates.empty() || count <= 0) {
        return cluster;
    }
    const MatrixPos seed = Draw::pick(random, candidates);
    for (const MatrixPos& next : neighboursIn(seed, window)) {
        // The 1 keeps room for the seed, added after its neighbours: a count of 3 takes two
        // neighbours and then the seed, a count of 1 the seed alone.
        if (std::ssize(cluster) + 1 >= count) {
            break;
        }
        cluster.push_back(next);
    }
    cluster.push_back(seed);
    const auto canGrow = [&] {
        return std::ranges::any_of(cluster, [&](const MatrixPos& cell) {
            return std::ranges::any_of(neighboursIn(cell, window),
                                       [&](const MatrixPos& next) { return !holds(cluster, next); });
        });
    };
    // A count that the window cannot hold stops once nothing can join.
    while (std::ssize(cluster) < count && canGrow()) {
        // A pick whose neighbours are all in the group adds nothing and the loop draws again;
        // `canGrow` has made sure that some other pick can add a cell.
        const MatrixPos from = Draw::pick(random, cluster);
        for (const MatrixPos& next : neighboursIn(from, window)) {
            if (std::ssize(cluster) >= count) {
                break;
            }
            appendNew(cluster, next);
        }
    }
    return cluster;
}

// Each planned cell touches a locked cell or one planned before it, so the list's order matters.
// With nothing locked the frontier stays empty and no cell is planned, though extras may still be
// drawn.
FeaturePlan featurePlan(engine::Random& random, const std::vector<MatrixPos>& locked, int stillToCome,
                        const Window& window) {
    FeaturePlan plan;
    std::vector<MatrixPos> taken = locked;
    std::vector<MatrixPos> frontier;
    for (int k = 0; k < stillToCome; ++k) {
        for (const MatrixPos& cell : taken) {
            for (const MatrixPos& next : neighboursIn(cell, window)) {
                if (!holds(taken, next)) {
                    appendNew(frontier, next);
                }
            }
        }
        if (std::ranges::all_of(frontier, [&](const MatrixPos& cell) { return holds(taken, cell); })) {
            // The window holds no more: the plan brings fewer.
            break;
        }
        // The frontier keeps the cells already taken: each is drawn over it whole, again while the draw falls
        // on one of them.
        MatrixPos cell = Draw::pick(random, frontier);
        // Ends because the check above found at least one frontier cell not yet taken.
        while (holds(taken, cell)) {
            cell = Draw::pick(random, frontier);
        }
        taken.push_back(cell);
        plan.planned.push_back(cell);
    }
    std::vector<MatrixPos> apart;
    for (const MatrixPos& cell : window.cells()) {
        // Extras must neither be taken nor touch a taken cell, so they land away from the planned
        // group.
        const bool touches = std::ranges::any_of(neighboursIn(cell, window),
                                                 [&](const MatrixPos& next) { return holds(taken, next); });
        if (!holds(taken, cell) && !touches) {
            apart.push_back(cell);
        }
    }
    if ((Draw::raw(random) & 1U) != 0) {
        // One draw's low bit decides whether there are extras at all, a second whether one or two;
        // the cap matters when the window has fewer such cells left.
        const auto wanted = std::min<std::ptrdiff_t>(1 + (Draw::raw(random) & 1U), std::ssize(apart));
        for (std::ptrdiff_t k = 0; k < wanted; ++k) {
            moveOne(random, apart, plan.extra);
        }
    }
    return plan;
}

LandingPlan landingPlan(engine::Random& random, Lighting& lighting, const std::vector<MatrixPos>& planned,
                        int& stillToCome, int drawn, const Window& window) {
    // Every unlit coin joined to the lit group turns lit.
    lighting.landingLit.clear();
    // Fixed before the loop because a coin joined to nothing stays unlit for good, so waiting for
    // an empty list might never end.
    const std::size_t passes = lighting.lit.size() + lighting.unlit.size();
    for (std::size_t pass = 0; pass < passes && !lighting.unlit.empty(); ++pass) {
        // A copy is walked because `lit` grows inside the loop, which would invalidate its
        // iterators.
        const std::vector<MatrixPos> litNow = lighting.lit;
        for (const MatrixPos& cell : litNow) {
            const auto nextTo = neighbours(cell);
            // Each lit cell takes at most one coin a pass, hence the repeats: from a lit row 0,
            // unlit coins on rows 1 and 2 of that reel join in the first and second pass.
            const auto joined = std::ranges::find_if(
                lighting.unlit, [&](const MatrixPos& unlit) { return holds(nextTo, unlit); });
            if (joined != lighting.unlit.end()) {
                lighting.lit.push_back(*joined);
                lighting.unlit.erase(joined);
            }
        }
    }
    std::vector<MatrixPos> beside;
    for (const MatrixPos& cell : lighting.lit) {
        for (const MatrixPos& next : neighboursIn(cell, window)) {
            if (holds(planned, next) && !holds(beside, next)) {
                beside.push_back(next);
                // Records every planned cell that touches the lit group now, whether or not it is
                // drawn below.
                lighting.landingLit.push_back(next);
            }
        }
    }
    std::vector<MatrixPos> apart;
    std::ranges::copy_if(planned, std::back_inserter(apart),
                         [&](const MatrixPos& cell) { return !holds(beside, cell); });

    // With 3 drawn and 2 still to come, 2 are placed and the caller's counter drops to 0.
    const int count = std::min(drawn, stillToCome);
    stillToCome -= count;
    std::vector<MatrixPos> first;
    std::vector<MatrixPos> later;
    for (int k = 0; k < count; ++k) {
        // The first coin goes beside the lit group whenever a cell there is free; after that a
        // random bit picks the list, and the other list serves when the picked one is empty.
        if (first.empty() && !beside.empty()) {
            moveOne(random, beside, first);
        } else if ((Draw::raw(random) & 1U) != 0) {
            if (!apart.empty()) {
                moveOne(random, apart, later);
            } else if (!beside.empty()) {
                moveOne(random, beside, first);
            }
        } else if (!beside.empty()) {
            moveOne(random, beside, first);
        } else if (!apart.empty()) {
            moveOne(random, apart, later);
        }
    }
    LandingPlan plan;
    if (first.empty() && later.empty()) {
        return plan;
    }
    const auto joined = [&] {
        std::vector<MatrixPos> both = first;
        both.insert(both.end(), later.begin(), later.end());
        return both;
    };
    // `first` never comes after `later`. Step 1 followed by 3 gives plan[1] = first and plan[3] =
    // later; if both draws give the same step, that step holds both lists. Step 3 has no step
    // after it, so it always holds both.
    const int step = static_cast<int>(Draw::raw(random) % 3) + 1;
    plan[step] = first;
    if (step == 3) {
        plan[3] = joined();
    } else if (step == 2) {
        if (2 + static_cast<int>(Draw::raw(random) & 1U) == 2) {
            plan[2] = joined();
        } else {
            plan[3] = later;
        }
    } else {
        const int then = static_cast<int>(Draw::raw(random) % 3) + 1;
        if (then == 1) {
            plan[1] = joined();
        } else {
            plan[then] = later;
        }
    }
    return plan;
}

// Sets the lit flag only on coins in `lockedBefore`; for landed cells the caller must read
// `turnedLit`. With nothing locked before, landed cells are ignored and the pass comes back empty.
LitPass litGroup(const std::vector<MatrixPos>& landed, std::vector<LockedCoin>& lockedBefore) {
    LitPass pass;
    std::vector<MatrixPos> lit;
    std::vector<MatrixPos> unlit;
    if (!lockedBefore.empty()) {
        for (const MatrixPos& cell : landed) {
            const auto nextTo = neighbours(cell);
            // Tests only coins lit before this stop. A landed coin that reaches the light through
            // another coin is caught by the passes below.
            const bool touchesLit = std::ranges::any_of(
                lockedBefore, [&](const LockedCoin& coin) { return coin.lit && holds(nextTo, coin.cell); });
            if (touchesLit) {
                pass.grew = true;
                pass.turnedLit.push_back(cell);
                lit.push_back(cell);
            } else {
                unlit.push_back(cell);
            }
        }
    }
    for (const LockedCoin& coin : lockedBefore) {
        (coin.lit ? lit : unlit).push_back(coin.cell);
    }
    const std::size_t passes = lit.size() + unlit.size();
    for (std::size_t round = 0; round < passes && !unlit.empty(); ++round) {
        const std::vector<MatrixPos> litNow = lit;
        for (const MatrixPos& cell : litNow) {
            const auto nextTo = neighbours(cell);
            const auto joined = std::ranges::find_if(unlit, [&](const MatrixPos& other) {
                // A cell may be in both `landed` and `lockedBefore`; this keeps it from being
                // counted as turned lit twice.
                return holds(nextTo, other) && !holds(pass.turnedLit, other);
            });
            if (joined != unlit.end()) {
                pass.grew = true;
                pass.turnedLit.push_back(*joined);
                lit.push_back(*joined);
                unlit.erase(joined);
            }
        }
    }
    for (LockedCoin& coin : lockedBefore) {
        if (holds(pass.turnedLit, coin.cell)) {
            coin.lit = true;
        }
    }
    return pass;
}

// Gives one piece for each side of a lit cell without a lit neighbour: a lone coin has four, two
// joined coins six.
std::vector<BorderPiece> borderPieces(const std::vector<MatrixPos>& litCells) {
    std::vector<BorderPiece> pieces;
    for (const MatrixPos& cell : litCells) {
        for (const MatrixPos& next : neighbours(cell)) {
            if (holds(litCells, next)) {
                continue;
            }
            const char* side = next.x > cell.x   ? "Up"
                               : next.x < cell.x ? "Down"
                               : next.y > cell.y ? "Right"
                                                 : "Left";
            pieces.push_back({.cell = cell, .side = side, .edge = next.x != cell.x ? 1 : 2});
        }
    }
    // Orders pieces by reel from the left, top row first; the stable sort keeps one cell's sides
    // in neighbour order.
    std::ranges::stable_sort(pieces, [](const BorderPiece& a, const BorderPiece& b) {
        return a.cell.y != b.cell.y ? a.cell.y < b.cell.y : a.cell.x > b.cell.x;
    });
    return pieces;
}

// Expects each cell once, since `count` is the plain number of entries on the reel. The map yields
// reels in rising order and skips those with no lit cell.
std::vector<ColumnBackground> columnBackgrounds(const std::vector<MatrixPos>& litCells) {
    std::map<int, std::vector<MatrixPos>> byReel;
    for (const MatrixPos& cell : litCells) {
        byReel[cell.y].push_back(cell);
    }
    std::vector<ColumnBackground> backgrounds;
    for (const auto& [reel, cells] : byReel) {
        const auto lowest = std::ranges::min_element(cells, {}, &MatrixPos::x);
        // Lit rows 0 and 2 give count 2, a gap and lowest row 0; rows 0 and 1 give the same
        // without the gap.
        const bool gap = cells.size() == 2 && std::abs(cells[0].x - cells[1].x) > 1;
        backgrounds.push_back(
            {.reel = reel, .count = static_cast<int>(cells.size()), .gap = gap, .lowest = *lowest});
    }
    return backgrounds;
}

} // namespace dudorederav
