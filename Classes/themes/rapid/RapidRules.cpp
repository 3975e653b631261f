#include "themes/rapid/RapidRules.h"

#include "util/Draw.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace rapid {

const CsvLevelsInfo::Row& countTable(const CsvLevelsInfo& level, int betIndex) {
    switch (std::max(betIndex, 0)) {
    case 0:
        return level.vecWinJackpotRewardPro;
    case 1:
        return level.vecWinJackpotRewardProOne;
    case 2:
        return level.vecWinJackpotRewardProTwo;
    default:
        return level.vecWinJackpotRewardProThree;
    }
}

RapidCount drawCount(Spin& spin, std::optional<int> forced) {
    RapidCount drawn{.count = Draw::weightedAfterFirst(spin.random, countTable(spin.level, spin.bet.index))};
    if (drawn.count == 0 && spin.mode.inFreeSpins) {
        drawn.fromFreeSpinTable = true;
        drawn.count = Draw::weightedAfterFirst(spin.random, spin.level.vecFsAddJackPotPro);
    }
    if (forced) {
        drawn.count = *forced;
    }
    if (!rowOpen(drawn.count, spin.bet.index)) {
        drawn.count = 0;
    }
    return drawn;
}

namespace {

/// The machine's bars as a bit a type, for every line of every spin asks of its cells: a type past the bits
/// is looked for in the list.
class BarSet {
public:
    explicit BarSet(Bars bars) : m_bars(bars) {
        for (const TAG_SYMBOL_TYPE bar : bars) {
            if (bar >= 0 && bar < kTypes) {
                m_bits |= std::uint64_t{1} << bar;
            } else {
                m_listed = true;
            }
        }
    }

    bool has(TAG_SYMBOL_TYPE type) const {
        if (type >= 0 && type < kTypes) {
            return (m_bits >> type & 1U) != 0;
        }
        return m_listed && std::ranges::find(m_bars, type) != m_bars.end();
    }
    /// A wild or a bar: what a special line opens on.
    bool opens(TAG_SYMBOL_TYPE type) const { return type == SYMBOL_WILD || has(type); }

private:
    static constexpr int kTypes = 64;
    Bars m_bars;
    std::uint64_t m_bits = 0;
    bool m_listed = false;
};

bool scatterOrBonus(TAG_SYMBOL_TYPE type) {
    return type == SYMBOL_SCATTER || type == SYMBOL_BONUS;
}

LineInfoTag specialLine(TAG_SYMBOL_TYPE symbol, int lineIndex, int count, int reels,
                        const LineTypeTag& line) {
    LineInfoTag win{.symbolType = symbol,
                    .effectType = count == reels && symbol != SYMBOL_WILD ? EFFECT_FIVE_OF_KIND : EFFECT_IDLE,
                    .lineIndex = lineIndex,
                    .matchCount = count};
    win.winCells.reserve(static_cast<std::size_t>(count));
    for (int reel = 0; reel < count; ++reel) {
        win.winCells.push_back({.x = line.rowOnReel[reel], .y = reel});
    }
    return win;
}

std::optional<LineInfoTag> specialLineOf(const SymbolGrid& grid, const LineTypeTag& line, int lineIndex,
                                         const BarSet& bars) {
    const int reels = std::min<int>(grid.reels(), std::ssize(line.rowOnReel));
    // Every line of every spin is read, so its cells stay on the stack, and a line that cannot open with
    // three wilds or bars is left after its first cell that is neither: both kinds of line need three.
    constexpr int kShortest = 3;
    if (reels < kShortest) {
        return std::nullopt;
    }
    // The cells are read from the grid's table, a row off the window as an unknown cell, as the grid reads.
    const SymbolGrid::Table& table = grid.table();
    const int rows = grid.rows();
    std::array<TAG_SYMBOL_TYPE, kMaxReels> cells{};
    for (int reel = 0; reel < reels; ++reel) {
        const int row = line.rowOnReel[reel];
        const TAG_SYMBOL_TYPE type = row >= 0 && row < rows ? table[reel][row] : SYMBOL_UNKNOWN;
        if (reel < kShortest && !bars.opens(type)) {
            return std::nullopt;
        }
        cells[reel] = type;
    }

    int wilds = 0;
    while (wilds < reels && cells[wilds] == SYMBOL_WILD) {
        ++wilds;
    }
    if (wilds < reels && scatterOrBonus(cells[wilds]) && wilds >= 3) {
        return specialLine(SYMBOL_WILD, lineIndex, wilds, reels, line);
    }

    // The line's symbol is its first that is no wild (the last cell's when all are), and the wilds take it:
    // its run is of bars, wilds counting as the symbol, and it needs two bars that differ.
    const TAG_SYMBOL_TYPE symbol = cells[std::min(wilds, reels - 1)];
    if (scatterOrBonus(symbol)) {
        return std::nullopt;
    }
    const auto taken = [&](int reel) { return cells[reel] == SYMBOL_WILD ? symbol : cells[reel]; };
    const TAG_SYMBOL_TYPE first = taken(0);
    int count = 0;
    bool mixed = false;
    for (; count < reels && bars.has(taken(count)); ++count) {
        mixed = mixed || taken(count) != first;
    }
    if (count < 3 || !mixed) {
        return std::nullopt;
    }
    return specialLine(symbol, lineIndex, count, reels, line);
}

} // namespace

std::vector<LineInfoTag> specialLines(const SymbolGrid& grid, std::span<const LineTypeTag> lines, Bars bars) {
    // Most lines open on a cell that is neither wild nor bar. The rows of the first three reels that hold
    // one are read once a grid, a bit a row, and a line that misses one of them is left at once.
    constexpr int kOpening = 3;
    const BarSet barSet(bars);
    std::array<unsigned, kOpening> opens{};
    const int rows = std::min(grid.rows(), kMaxRows);
    const SymbolGrid::Table& table = grid.table();
    for (int reel = 0; reel < std::min(kOpening, grid.reels()); ++reel) {
        for (int row = 0; row < rows; ++row) {
            opens[reel] |= unsigned{barSet.opens(table[reel][row])} << row;
        }
        // A reel of the three that opens no line leaves no line to read.
        if (opens[reel] == 0) {
            return {};
        }
    }
    const auto missesOpening = [&](const LineTypeTag& line) {
        for (int reel = 0; reel < kOpening; ++reel) {
            const int row = line.rowOnReel[reel];
            if (row >= 0 && row < rows && (opens[reel] >> row & 1U) == 0) {
                return true;
            }
        }
        return false;
    };
    std::vector<LineInfoTag> found;
    for (int index = 0; index < std::ssize(lines); ++index) {
        if (missesOpening(lines[index])) {
            continue;
        }
        if (auto line = specialLineOf(grid, lines[index], index, barSet)) {
            found.push_back(std::move(*line));
        }
    }
    return found;
}

bool isSpecialLine(const LineInfoTag& win, std::span<const LineInfoTag> special) {
    return std::ranges::any_of(special, [&](const LineInfoTag& line) {
        return line.symbolType == win.symbolType && line.effectType == win.effectType &&
               line.lineIndex == win.lineIndex && line.lineMultiplier == win.lineMultiplier &&
               line.POSIsEqual(win.winCells);
    });
}

void recordSpecialLines(std::vector<LineInfoTag>& wins, std::span<const LineInfoTag> special) {
    for (const LineInfoTag& line : special) {
        std::erase_if(wins, [&](const LineInfoTag& win) { return win.lineIndex == line.lineIndex; });
        wins.push_back(line);
    }
}

int specialLineRate(const CsvLevelsInfo& level, int count) {
    const auto& rates = level.vecMixBarSymbolScore;
    return count >= 1 && count <= std::ssize(rates) ? rates[count - 1] : 0;
}

std::int64_t linePay(const LineInfoTag& win, std::span<const LineInfoTag> special, const CsvLevelsInfo& level,
                     int ordinaryRate, std::int64_t finalMultiplier, std::int64_t lineBet) {
    const std::int64_t rate =
        isSpecialLine(win, special) ? specialLineRate(level, win.matchCount) : ordinaryRate;
    return rate * win.lineMultiplier * finalMultiplier * lineBet;
}

} // namespace rapid
