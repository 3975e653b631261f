/*
 * Plans the UFO flights at the draw and carries them out at the stop. The draw may first write a
 * big win or add bonus symbols, then lists the bonus cells and draws targets for each. Until the
 * stop the grid still shows the symbols that the UFOs will replace. The stop presents the flights,
 * which the screen then reads, and writes their cells into the grid as wilds.
 */
#include "themes/zaraz/ZarazRules.h"

#include "themes/common/ScatterMoveRules.h"

#include <algorithm>

const rulekit::ForcedBigWin ZarazRules::kBigWin = [] {
    using namespace rulekit;
    using namespace rulekit::cell;
    constexpr int W = SYMBOL_WILD;
    return rulekit::ForcedBigWin{
        .first = {.rows = {{{0, 1, kR, kR, 1}, {kR, 0, W, W, kR}, {0, 0, kR, 0, 0}}}},
        .second = {.rows = {{{kR, 0, kR, W, kR}, {1, kR, 1, kR, W}, {0, 1, W, 1, 0}}}},
        .ranges = {.random = SymbolRange{2, 7}},
    };
}();

namespace {

/// The cells of a window row by row from the bottom, each row from the left.
std::vector<MatrixPos> byRow(std::vector<MatrixPos> cells) {
    // In a cell x is the row and y the reel, so row 0 comes out whole, from the left, before row
    // 1.
    std::ranges::sort(
        cells, [](const MatrixPos& a, const MatrixPos& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return cells;
}

bool holdsScatterWin(const Spin& spin, int line) {
    return std::ranges::any_of(spin.wins, [&](const LineInfoTag& win) {
        return win.lineIndex == line && win.symbolType == SYMBOL_SCATTER;
    });
}

} // namespace

void ZarazRules::drawn(Spin& spin) {
    m_flights.restart();
    m_bigWins.randomBigWinInfo(spin);
    const bool bigWinPlaced = m_bigWins.writeIfDue(spin);
    addBonusInFS(spin);
    // The bonus cells are gathered only now, because both steps above can change the grid.
    m_flights.working().bonusCells = byRow(spin.grid.holding({SYMBOL_BONUS}));
    if (!m_flights.working().bonusCells.empty()) {
        setHaveBonusInfo(spin, bigWinPlaced);
    }
}

void ZarazRules::addBonusInFS(Spin& spin) const {
    if (!spin.mode.inFreeSpins || spin.grid.shows(SYMBOL_BONUS)) {
        return;
    }
    const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecAddBonusProb);
    const std::vector<LineTypeTag>& lines = spin.lines.payLines();
    // A line that pays a scatter win keeps its scatters; with every line paying one nothing is added.
    const std::optional<int> line =
        rulekit::drawBelowFitting(spin.random, static_cast<int>(lines.size()),
                                  [&](int index) { return !holdsScatterWin(spin, index); });
    if (!line) {
        return;
    }
    rulekit::writeAtRandom(spin.random, spin.grid,
                           rulekit::lineCells(lines[static_cast<std::size_t>(*line)], spin.grid.reels()),
                           count, SYMBOL_BONUS);
    // The added symbols may have covered part of a win, so the lines are worked out again.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

void ZarazRules::setHaveBonusInfo(Spin& spin, bool bigWinPlaced) {
    // A spin that has awarded free spins keeps the scatters that show why; on other spins they may
    // turn wild.
    const bool keepsScatters = spin.freeSpins.awarded >= 1;
    std::vector<MatrixPos> candidates;
    for (const MatrixPos& cell : byRow(spin.grid.cells())) {
        const TAG_SYMBOL_TYPE type = spin.grid.at(cell);
        // After a forced big win these two symbols are no targets either, so the UFOs leave them
        // in the written pattern.
        const bool patternLine = bigWinPlaced && (type == SYMBOL_SCORE_9 || type == SYMBOL_SCORE_8);
        if ((keepsScatters && type == SYMBOL_SCATTER) || type == SYMBOL_WILD || type == SYMBOL_BONUS ||
            patternLine) {
            continue;
        }
        candidates.push_back(cell);
    }
    Flights& flights = m_flights.working();
    for (const MatrixPos& bonus : flights.bonusCells) {
        const int count = rulekit::drawAgainstFirst(spin.random, spin.level.vecSymbolChangeToWildProb);
        // No cell is drawn twice, also across bonus cells.
        std::vector<MatrixPos> drawn;
        // The UFOs share one stock of cells, and a later one may get fewer than it drew. With 5
        // candidates and counts of 3 and 4, the second UFO gets 2.
        while (std::ssize(drawn) < count && !candidates.empty()) {
            drawn.push_back(Draw::take(spin.random, candidates));
        }
        Draw::shuffle(spin.random, drawn);
        // The bonus cell goes in first, even when no target follows, because the screen finds the
        // start of each path by it.
        flights.wildCells.push_back(bonus);
        flights.wildCells.insert(flights.wildCells.end(), drawn.begin(), drawn.end());
    }
}

void ZarazRules::stopped(Spin& spin) {
    m_flights.present();
    const std::vector<MatrixPos>& wilds = m_flights.presented().wildCells;
    if (wilds.empty()) {
        return;
    }
    // The list holds the bonus cells as well as their targets, so one call turns both wild. It
    // comes before the effects are worked out, so that they follow the new grid.
    spin.grid.putAll(wilds, SYMBOL_WILD);
    rulekit::repeatAddEffectKeepingBonus(spin);
    spin.effects.add(kUfo);
}
