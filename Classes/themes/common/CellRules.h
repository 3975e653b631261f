#pragma once

#include "outcome/SpinRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

/// What the machines that turn symbols into wilds, move scatters or write whole grids share of their rules,
/// as plain functions of the grid or the spin. A machine's rules read as their steps because these hold the
/// rest: the bounded draws, the cell lists, the wild writers, pricing a rewritten grid again, and the working
/// and presented copies of a spin's cells.
///
/// Every draw that would "draw again while it does not fit" is one of the `drawFitting` forms, which draw
/// as the loop does, value by value: the same random values give the same value. They differ from the loop
/// only where it would never end: when nothing fits they give nothing and take no draw, and a loop that has
/// gone `Draw::kMaxRedraws` times round (a fitting value that rare never comes in practice) takes one more
/// draw among the values that fit. No draw is ever taken modulo an empty list.
namespace rulekit {

// ---- Bounded draws.

/// One of the values that fit, drawn among them alone, each as likely; nothing, and no draw, when none fits.
/// For a pick among the candidates that fit, not for a loop that draws again.
template <class T, class Fits>
std::optional<T> drawAmongFitting(engine::Random& random, const std::vector<T>& values, Fits fits) {
    std::vector<T> fitting;
    for (const T& value : values) {
        if (fits(value)) {
            fitting.push_back(value);
        }
    }
    if (fitting.empty()) {
        return std::nullopt;
    }
    return fitting[static_cast<std::size_t>(Draw::below(random, std::ssize(fitting)))];
}

/// Draws one of the values, each as likely, again and again until one fits.
template <class T, class Fits>
std::optional<T> drawFitting(engine::Random& random, const std::vector<T>& values, Fits fits) {
    if (std::ranges::none_of(values, fits)) {
        return std::nullopt;
    }
    for (int tries = 0; tries < Draw::kMaxRedraws; ++tries) {
        const T& value = values[static_cast<std::size_t>(Draw::below(random, std::ssize(values)))];
        if (fits(value)) {
            return value;
        }
    }
    return drawAmongFitting(random, values, fits);
}

/// Draws a number from 0 to `bound` - 1 until one fits.
template <class Fits>
std::optional<int> drawBelowFitting(engine::Random& random, int bound, Fits fits) {
    std::vector<int> values;
    for (int value = 0; value < bound; ++value) {
        values.push_back(value);
    }
    return drawFitting(random, values, fits);
}

/// Draws a position of the weights, each as likely as its weight, until one fits; a weight of 0 is never
/// drawn.
template <class Fits>
std::optional<int> drawWeightedFitting(engine::Random& random, std::span<const int> weights, Fits fits) {
    const auto drawable = [&](int place) {
        return weights[static_cast<std::size_t>(place)] > 0 && fits(place);
    };
    std::vector<int> kept(weights.begin(), weights.end());
    bool any = false;
    for (std::size_t place = 0; place < kept.size(); ++place) {
        if (drawable(static_cast<int>(place))) {
            any = true;
        } else {
            kept[place] = 0;
        }
    }
    if (!any) {
        return std::nullopt;
    }
    for (int tries = 0; tries < Draw::kMaxRedraws; ++tries) {
        const int place = Draw::weighted(random, weights);
        if (drawable(place)) {
            return place;
        }
    }
    return Draw::weighted(random, kept);
}

/// The same over a level table's weight row, whose first number is no weight: the row's second is position 0.
template <class Fits>
std::optional<int> drawWeightedAfterFirstFitting(engine::Random& random, std::span<const int> row,
                                                 Fits fits) {
    return row.empty() ? std::nullopt : drawWeightedFitting(random, row.subspan(1), fits);
}

/// The count draw of a level table's row, whose first number is the total that a draw is taken below: the
/// place, among the numbers after it, of the first whose running sum exceeds the draw; 0 when none does. A
/// row that is empty or declares no positive total gives 0 and draws nothing.
int drawAgainstFirst(engine::Random& random, std::span<const int> row);

/// `drawAgainstFirst` drawn again until its count fits; nothing, and no draw, when no count that the row can
/// give fits.
template <class Fits>
std::optional<int> drawAgainstFirstFitting(engine::Random& random, std::span<const int> row, Fits fits) {
    if (row.empty() || row.front() <= 0) {
        return fits(0) ? std::optional(0) : std::nullopt;
    }
    // The counts that a draw below the total can give: those whose weight starts below it, and 0 for a draw
    // past every weight.
    bool any = false;
    std::int64_t sum = 0;
    for (std::size_t place = 1; place < row.size() && !any; ++place) {
        any = row[place] > 0 && sum < row.front() && fits(static_cast<int>(place - 1));
        sum += row[place];
    }
    any = any || (sum < row.front() && fits(0));
    if (!any) {
        return std::nullopt;
    }
    int count = drawAgainstFirst(random, row);
    for (int tries = 1; !fits(count) && tries < Draw::kMaxRedraws; ++tries) {
        count = drawAgainstFirst(random, row);
    }
    return fits(count) ? std::optional(count) : std::nullopt;
}

// ---- Cells.

/// Whether the list names the cell (by row and reel, as cells compare).
inline bool holds(std::span<const MatrixPos> cells, const MatrixPos& cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// The cells of a reel that it shows, from the bottom up.
std::vector<MatrixPos> cellsOfReel(const SymbolGrid& grid, int reel);

/// The cells that hold `type`, in the order of `SymbolGrid::holding`, written over `into`: a list kept from
/// spin to spin takes no memory anew.
void holdingInto(const SymbolGrid& grid, TAG_SYMBOL_TYPE type, std::vector<MatrixPos>& into);

/// The cells as a machine stores them between visits: "row,reel" each, joined by ";"; none, empty.
std::string cellsText(const std::vector<MatrixPos>& cells);

/// The cells that hold an ordinary symbol: none that holds a scatter, bonus, wild, special or jackpot symbol.
std::vector<MatrixPos> ordinaryCells(const SymbolGrid& grid);

/// The runs of a reel's cells, from the bottom up, that `inRun` accepts, each closed by a cell that it
/// refuses or by the reel's top; only runs of at least `shortest` cells.
template <class InRun>
std::vector<std::vector<MatrixPos>> runsOfReel(const SymbolGrid& grid, int reel, int shortest, InRun inRun) {
    // Read many times a spin: each run kept takes its memory once, and is moved rather than copied.
    std::vector<std::vector<MatrixPos>> runs;
    std::vector<MatrixPos> run;
    const auto close = [&] {
        if (std::ssize(run) >= shortest) {
            runs.push_back(std::move(run));
        }
        run.clear();
    };
    for (int row = 0; row < grid.rowsOn(reel); ++row) {
        const MatrixPos cell{.x = row, .y = reel};
        if (inRun(cell)) {
            if (run.capacity() == 0) {
                run.reserve(static_cast<std::size_t>(grid.rowsOn(reel)));
            }
            run.push_back(cell);
        } else {
            close();
        }
    }
    close();
    return runs;
}

/// The reels, left to right, none of whose cells holds one of the types.
std::vector<int> reelsWithout(const SymbolGrid& grid, std::span<const TAG_SYMBOL_TYPE> types);
inline std::vector<int> reelsWithout(const SymbolGrid& grid, std::initializer_list<TAG_SYMBOL_TYPE> types) {
    return reelsWithout(grid, std::span(types.begin(), types.size()));
}

/// For each reel, left to right, one of its cells that holds none of the types, drawn; a reel without such a
/// cell gives none.
std::vector<MatrixPos> oneCellEachReel(engine::Random& random, const SymbolGrid& grid,
                                       std::initializer_list<TAG_SYMBOL_TYPE> types);

/// A pay symbol drawn uniformly from the nine, other than `type`.
TAG_SYMBOL_TYPE drawPaySymbolOtherThan(engine::Random& random, TAG_SYMBOL_TYPE type);

/// Gives every cell that holds `type` a pay symbol other than it, and says how many there were.
int replaceWithPaySymbols(engine::Random& random, SymbolGrid& grid, TAG_SYMBOL_TYPE type);
/// The same draws, for a grid whose cells `overwritten` (a set as `SymbolGrid::writtenCells` gives one) the
/// caller writes over next: their replacements are drawn as before, so that every later draw stays the same,
/// but neither made nor written where the draw's count of values is known without them. Says how many cells
/// held `type`, those among them too.
int replaceWithPaySymbols(engine::Random& random, SymbolGrid& grid, TAG_SYMBOL_TYPE type,
                          std::uint64_t overwritten);

/// Writes `type` into every cell that the reel shows, and gives those cells.
std::vector<MatrixPos> fillReel(SymbolGrid& grid, int reel, TAG_SYMBOL_TYPE type);

/// Writes `type` into `count` of the cells drawn without replacement (all of them when there are fewer), and
/// gives them in the order drawn.
std::vector<MatrixPos> writeAtRandom(engine::Random& random, SymbolGrid& grid, std::vector<MatrixPos> cells,
                                     int count, TAG_SYMBOL_TYPE type);

/// Moves the symbol at `from` to a reel that shows no `type` (other than `exceptReel`), on a row of it that
/// holds no `avoid`, and gives `from` a pay symbol other than `type`. Nothing is written, and nothing given,
/// when no such cell is left.
std::optional<MatrixPos> moveSymbol(engine::Random& random, SymbolGrid& grid, TAG_SYMBOL_TYPE type,
                                    TAG_SYMBOL_TYPE avoid, int exceptReel, const MatrixPos& from);

// ---- Wilds: choose reels or cells, write the wild, queue the effect that shows it.

/// `count` of the reels drawn without replacement (all of them when there are fewer), in the order drawn.
std::vector<int> chooseReels(engine::Random& random, std::vector<int> reels, int count);

/// Covers each reel with wilds, and gives the cells that were not wild before.
std::vector<MatrixPos> wildReels(SymbolGrid& grid, std::span<const int> reels);

/// Writes wilds at the cells of a stopped spin, prices its lines again when a cell changed, and then queues
/// `effect` when there were cells (so that the effect is queued after the pricing, which drops it). Gives
/// whether a cell changed.
bool wildsAtStop(Spin& spin, std::span<const MatrixPos> cells, SymbolLinkTypeTag effect);

/// Whether the cell lies on one of the spin's winning lines, as last priced.
bool onWinningLine(const Spin& spin, const MatrixPos& cell);

// ---- Pricing a rewritten grid again.

/// Prices the lines again as the game does after a rules step (`Spin::evaluateLines`): the end of free spins
/// stays queued unless the spin awards more, and so does a level-up.
void repeatAddEffect(Spin& spin);

/// The same, keeping the bonus game (98) queued as well when it was.
void repeatAddEffectKeepingBonus(Spin& spin);

/// Prices the lines again, as `repeatAddEffect`, when the grid differs from `before`: a pay belongs to the
/// grid that the reels show. Gives whether it did.
bool repeatAddEffectIfChanged(Spin& spin, const SymbolGrid& before);

/// Prices the lines again, as `repeatAddEffect`, unless the grid is still `priced`, the one that the spin was
/// last priced on, and the spin awards no free spins: the same grid then has the same wins and effects, and
/// the pricing, the costliest step of a spin, is spared. A free-spin award may have been raised since it was
/// priced, which pricing again puts back, so a spin that awards free spins is always priced. Gives whether it
/// priced.
bool repeatAddEffectUnlessPriced(Spin& spin, const std::optional<SymbolGrid>& priced);

/// Whether the spin awards free spins: the game may have raised its award since it was priced, which a
/// pricing again puts back, so such a spin is always priced again.
bool awardsFreeSpins(const Spin& spin);

/// Whether the lines priced again on the grid as the game priced it would give the spin back as it stands.
/// The wins and the award come again unless wilds are multiplied, which only a pricing after the draw
/// does. Of the queue, a pricing again keeps what it finds, in the order found, and then the round's end
/// (unless an award stands beside it) and a level reached: the two that the game queues before the draw.
/// A queue that holds neither holds only what the game's pricing found, and comes back as it stands.
bool pricingAgainKeepsSpin(const Spin& spin);

// ---- A spin's cells, twice.

/// A spin's feature data twice: the working copy that the rules rebuild while a spin is drawn, and the copy
/// presented to the screen, taken when the reels stop, which the screen reads while the effects play (the
/// next spin is drawn before they end).
template <class T>
class Presented {
public:
    T& working() { return m_working; }
    const T& working() const { return m_working; }
    const T& presented() const { return m_presented; }

    /// Hands the working copy to the screen.
    void present() { m_presented = m_working; }
    /// Empties the working copy for the next spin; the screen keeps what it was shown.
    void restart() { m_working = T{}; }

private:
    T m_working{};
    T m_presented{};
};

} // namespace rulekit
