#pragma once

#include "lines/LineInfoTag.h"
#include "lines/LineTypeTag.h"
#include "lines/SymbolGrid.h"
#include "outcome/SpinRules.h"
#include "tables/CsvLevelsInfo.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// What the rapid machines share, as plain rules over the spin: a ladder of five to nine rapid symbols, each
/// row locked below a step of the bet; the count of rapid symbols a spin shows, drawn by that step; and the
/// special lines, wild leads and mixed bars, which pay from a table of their own. A rapid machine's rules
/// call these; which symbols are its bars is the one thing in which the machines differ here.
namespace rapid {

/// The ladder's rows: five rapid symbols pay its lowest tier, nine its top one.
inline constexpr int kLowestRow = 5;
inline constexpr int kTopRow = 9;
/// The most rapid symbols that pay no ladder row.
inline constexpr int kMostBelowLadder = kLowestRow - 1;

/// Whether the ladder row of `count` rapid symbols can be won at bet step `betIndex`: rows up to 6 always,
/// 7 from step 1, 8 from step 2 and 9 from step 3. The rules never place a locked count, the panels mask the
/// locked rows, and the wheel blocks their segments.
constexpr bool rowOpen(int count, int betIndex) {
    return count <= kMostBelowLadder || count <= betIndex + kLowestRow + 1;
}

/// The tier a ladder row pays (0 for five rapid symbols to 4 for nine), or nothing below the ladder.
constexpr std::optional<int> rowTier(int count) {
    if (count < kLowestRow || count > kTopRow) {
        return std::nullopt;
    }
    return count - kLowestRow;
}

/// How many rapid symbols a spin shows, and whether the free spins' table gave it.
struct RapidCount {
    int count = 0;
    bool fromFreeSpinTable = false;
};

/// Draws the count of rapid symbols for the spin: from the table of its bet step ("win_jackpot_reward_pro",
/// "_one", "_two", "_three" from step 3 up); in free spins a 0 is drawn again from "fs_add_jackPot_pro".
/// `forced` stands for the draw when the machine's rules fix it (RuvudArav's forced big win shows six). A
/// count whose ladder row is locked at the bet becomes 0, never the highest open one. A missing or zero-sum
/// table draws 0.
RapidCount drawCount(Spin& spin, std::optional<int> forced = std::nullopt);

/// The table of rapid-symbol counts for a bet step.
const CsvLevelsInfo::Row& countTable(const CsvLevelsInfo& level, int betIndex);

/// A machine's bar symbols: three or more of them in a row from the first reel, not all the same, are a
/// special line of mixed bars.
using Bars = std::span<const TAG_SYMBOL_TYPE>;

/// The special lines of a grid, at most one a pay line, in the order of the lines:
/// - a wild lead, three or more wilds from the first reel ending on a scatter or bonus, is a line of wilds
///   over the wilds;
/// - mixed bars, three or more bars from the first reel (wilds taking the line's symbol) that are not all the
///   same bar, is a line of the line's symbol, a five of a kind when it runs over every reel.
/// Their `linePoints` are left for the screen to fill, as the game's line pricing leaves them.
std::vector<LineInfoTag> specialLines(const SymbolGrid& grid, std::span<const LineTypeTag> lines, Bars bars);

/// Whether a recorded win is one of the special lines: the same symbol, effect, line, multiplier and cells.
/// The count follows from the cells and is not compared by itself, nor are the points, which follow from the
/// line.
bool isSpecialLine(const LineInfoTag& win, std::span<const LineInfoTag> special);

/// Puts each special line in place of the win recorded on its pay line, or after the wins when it has none.
void recordSpecialLines(std::vector<LineInfoTag>& wins, std::span<const LineInfoTag> special);

/// The rate of a special line of `count` reels from the machine's "mix_bar_symbol_score" (entry count - 1);
/// 0 when the table is shorter.
int specialLineRate(const CsvLevelsInfo& level, int count);

/// What one win pays, in coins: a special line at its mixed-bar rate, any other at `ordinaryRate`, times its
/// multiplier, the game's win multiplier and the bet of a line.
std::int64_t linePay(const LineInfoTag& win, std::span<const LineInfoTag> special, const CsvLevelsInfo& level,
                     int ordinaryRate, std::int64_t finalMultiplier, std::int64_t lineBet);

} // namespace rapid
