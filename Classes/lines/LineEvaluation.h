#pragma once

#include "lines/LineInfoTag.h"
#include "lines/LineTypeTag.h"
#include "lines/SymbolGrid.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

/// How a machine's pay lines read a grid.
struct LineRules {
    TAG_SYMBOL_TYPE wild = SYMBOL_WILD;
    /// 2 where the top symbol pays pairs.
    int shortestTopWin = 3;
    /// Whether three bonus symbols on a line start the bonus game.
    bool countsBonus = true;
    /// Square-symbol machines read the second symbol as the top one.
    bool secondIsTop = false;
    /// Whether five of the first special symbol are a five of a kind.
    bool specialFiveOfKind = true;

    bool operator==(const LineRules&) const = default;
};

/// Multiplies a line through the wild at (row, reel). Empty: the wilds multiply nothing.
using WildMultiplier = std::function<int(int row, int reel)>;

/// What the pay lines of one grid award.
struct LineWins {
    /// Scatter wins first, then the lines in order. `linePoints` are left for the screen to fill.
    std::vector<LineInfoTag> wins;
    /// The effects that the wins start, each once, in the order found.
    std::vector<SymbolLinkTypeTag> effects;
    /// The free spins that the scatters award.
    int freeSpins = 0;
    /// Whether some line pays a run of one symbol (rather than scatters, bonuses or leading wilds).
    bool anyRun = false;
};

/// Told of every line that shows scatters or bonuses, as the lines are read: the reel window marks its
/// anticipation from it. `reels` has a bit for each reel on which the line shows the symbol.
class LineScanWatcher {
public:
    virtual ~LineScanWatcher() = default;
    virtual void scatters(const LineTypeTag& line, unsigned reels) = 0;
    virtual void bonuses(const LineTypeTag& line, unsigned reels) = 0;

protected:
    LineScanWatcher() = default;
    LineScanWatcher(const LineScanWatcher&) = default;
    LineScanWatcher& operator=(const LineScanWatcher&) = default;
};

/// Prices the lines of a grid, as a plain function of it. Three scatters anywhere on a line award 5 free
/// spins and more award 2 each; three bonuses start the bonus game; a run of one symbol from the first reel,
/// wilds standing in, pays from three (or `shortestTopWin` for the top symbol), and a run over every reel is
/// a five of a kind. A line of leading wilds that ends on a scatter or bonus pays as wilds. The wins are
/// written over the records of `spare`, whatever they held, so that a caller that prices grid after grid
/// hands back its earlier wins and neither the list nor the records' cells take memory anew each time.
LineWins evaluateLines(const SymbolGrid& grid, std::span<const LineTypeTag> lines, const LineRules& rules,
                       const WildMultiplier& multiplier = {}, LineScanWatcher* watcher = nullptr,
                       std::vector<LineInfoTag> spare = {});

/// Prices grid after grid as `evaluateLines` does, remembering the last: a machine's rules price the grid
/// again after each of their steps, most often a grid that no step changed. A grid that the same lines read
/// as before, under the same rules and with the same multiplier on each of its wilds, is given what it was
/// given then, and the watcher is told again what it was told, in the same order; but a grid priced without
/// a watcher, which need not read every line that one is told of, is priced afresh for one. `linesEdition`
/// tells apart two sets of lines that lie at the same place: whoever changes them counts it on.
class LinePricer {
public:
    LinePricer();
    ~LinePricer();
    LinePricer(const LinePricer&) = delete;
    LinePricer& operator=(const LinePricer&) = delete;

    LineWins price(const SymbolGrid& grid, std::span<const LineTypeTag> lines, int linesEdition,
                   const LineRules& rules, const WildMultiplier& multiplier, LineScanWatcher* watcher,
                   std::vector<LineInfoTag> spare);
    /// Prices afresh, as `price` prices a grid that it does not remember, and leaves the last grid priced
    /// the one remembered: for a grid that no later pricing is likely to read again, as a respin's rewritten
    /// one, where comparing it with the last and keeping it would cost more than they spare.
    LineWins priceOnce(const SymbolGrid& grid, std::span<const LineTypeTag> lines, int linesEdition,
                       const LineRules& rules, const WildMultiplier& multiplier, LineScanWatcher* watcher,
                       std::vector<LineInfoTag> spare);
    /// Reads only the lines through a scatter or a bonus that counts: the watcher is told of them as `price`
    /// tells it, and the free spins and the effects of the scatters and the bonuses are given, in the order
    /// that `price` finds them, but no win. For a grid whose wins a pricing again will replace; the last grid
    /// priced stays the one remembered.
    LineWins mark(const SymbolGrid& grid, std::span<const LineTypeTag> lines, int linesEdition,
                  const LineRules& rules, LineScanWatcher* watcher);
    /// Takes the records of a list of wins that is done with, leaving it empty, and keeps them with their
    /// cells' memory for later pricings (a pricing keeps a spare a line at most).
    void spare(std::vector<LineInfoTag>&& wins);
    /// How many grids were priced afresh, and how many given again.
    int pricings() const { return m_pricings; }
    int repeats() const { return m_repeats; }

private:
    struct Last;
    std::unique_ptr<Last> m_last;
    int m_pricings = 0;
    int m_repeats = 0;
};
