#pragma once

#include "outcome/SpinRules.h"

#include <array>
#include <optional>
#include <vector>

/// Forced grids as data. Where the outcome control owes the player a big win (`Spin::bigWinOwed`, raised by
/// the relief win alone), a machine writes the whole window from one of two fixed patterns of its own. The
/// writer and the handling of the owed win are shared by every machine that does so; when to write differs,
/// and `BigWinScheduler` is the one schedule that most of them share: a free spin chosen by its count.
///
/// The owed win follows the player from machine to machine until a machine builds it, so a machine that
/// takes the flag takes it in the spin in which it was raised (`takeOwedBigWin`), and one that cannot build
/// it leaves it alone.
namespace rulekit {

/// A cell of a pattern: a symbol type (0 and up), or one of these codes.
namespace cell {
inline constexpr int kA = -1; ///< The type drawn once a write from the `a` range; every such cell gets it.
inline constexpr int kB = -2; ///< The same from the `b` range.
inline constexpr int kR = -3; ///< A type drawn for the cell alone from the `random` range.
inline constexpr int kL = -4; ///< The same from the `low` range.
inline constexpr int kH = -5; ///< The same from the `high` range.
} // namespace cell

/// Symbol types from `low` to `high`, both included.
struct SymbolRange {
    int low = 0;
    int high = 0;
};

/// The ranges that a pattern's codes draw from; a code whose range is absent writes the top pay symbol.
struct PatternRanges {
    std::optional<SymbolRange> a;
    std::optional<SymbolRange> b;
    std::optional<SymbolRange> random;
    std::optional<SymbolRange> low;
    std::optional<SymbolRange> high;
};

/// The way a write goes up or down a reel, and so the order in which its cells of their own draw.
enum class RowOrder : unsigned char { TopDown, BottomUp };

/// A whole window, by row (row 0, the bottom, first) and within a row by reel, left to right.
struct GridPattern {
    static constexpr int kRows = 4;
    static constexpr int kReels = 5;
    /// The rows that the pattern gives; a window's rows above them are left as they are.
    int rowCount = 3;
    std::array<std::array<int, kReels>, kRows> rows{};
    RowOrder order = RowOrder::TopDown;
};

/// The types that every `a` and `b` cell of one write gets.
struct SharedTypes {
    TAG_SYMBOL_TYPE a = SYMBOL_SCORE_9;
    TAG_SYMBOL_TYPE b = SYMBOL_SCORE_9;
};

/// Draws the `a` type, then the `b` type, where the ranges have them.
SharedTypes drawSharedTypes(engine::Random& random, const PatternRanges& ranges);

/// One of the two patterns, by bit 0 of one draw: clear gives `clear`, set gives `set`.
const GridPattern& choosePattern(engine::Random& random, const GridPattern& clear, const GridPattern& set);

/// Writes every cell of the window from the pattern, reel by reel and within a reel in the pattern's order
/// (from the top row down unless it says otherwise); cells of their own draw their type in that order.
/// Cells outside the pattern or the window are left.
void writePattern(engine::Random& random, SymbolGrid& grid, const GridPattern& pattern,
                  const PatternRanges& ranges, const SharedTypes& shared);

/// Lowers the owed big win, and says whether it was owed.
bool takeOwedBigWin(Spin& spin);

/// A machine's forced big win: its two patterns and their ranges, and how it is scheduled and priced.
struct ForcedBigWin {
    GridPattern first;  ///< Written when the choosing bit is clear.
    GridPattern second; ///< When it is set.
    PatternRanges ranges;
    /// The free spins chosen by an arming, each a different count of free spins left.
    int chosenSpins = 1;
    /// The anticipation of the written grid counts bonus symbols with the scatters.
    bool runsCountBonus = false;
    /// Whether the write prices the grid itself; a machine that goes on rewriting the spin prices it after,
    /// with the anticipation following.
    bool prices = true;
};

/// Writes one of the machine's patterns on the spin in hand: draws the shared types, chooses the pattern,
/// writes it and, where the machine does so, prices the grid again with its anticipation following.
void writeForcedBigWin(Spin& spin, const ForcedBigWin& machine);

/// The forced big win at a free spin chosen when the win was owed. An arming chooses counts of free spins
/// left from 1 to 5 (the last free spin of a round is drawn at 1); a free spin drawn at a chosen count is
/// written from the patterns, once a count. A count that a round never reaches waits for a later round, until
/// the next arming draws afresh. The counts live as long as the rules do, and are not saved.
class BigWinScheduler {
public:
    static constexpr int kLatestCount = 5;

    explicit BigWinScheduler(const ForcedBigWin& machine) : m_machine(&machine) {}

    /// First thing each spin: when a big win is owed, replaces the chosen counts with fresh ones and lowers
    /// the flag.
    void randomBigWinInfo(Spin& spin);
    /// In free spins, whether the spin in hand was chosen.
    bool due(const Spin& spin) const;
    /// Writes the spin in hand from the patterns and forgets its count.
    void addBigWinOneTimes(Spin& spin);
    /// `addBigWinOneTimes` when `due`; gives whether it wrote.
    bool writeIfDue(Spin& spin);

    /// The counts of free spins left that are still to be written.
    const std::vector<int>& vecBigWinTimes() const { return m_chosen; }

private:
    const ForcedBigWin* m_machine;
    std::vector<int> m_chosen;
};

} // namespace rulekit
