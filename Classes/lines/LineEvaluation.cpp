#include "lines/LineEvaluation.h"

#include "lines/LinesThrough.h"
#include "lines/SpecialCells.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>

namespace {

constexpr int kShortestWin = 3;

/// The bits of a set of reels, one a reel. Without the processor's instruction, which the build does not ask
/// for, `std::popcount` is a call into the compiler's library, a dozen times a grid.
constexpr auto kReelCounts = [] {
    std::array<int, 1U << kMaxReels> counts{};
    for (unsigned reels = 0; reels < counts.size(); ++reels) {
        counts[reels] = std::popcount(reels);
    }
    return counts;
}();

int countOf(unsigned reels) {
    return kReelCounts[reels & ((1U << kMaxReels) - 1)];
}
constexpr int kFreeSpinsForThree = 5;
constexpr int kFreeSpinsPerScatter = 2;

/// The grid as the lines read it: every cell of the window, the top two symbols as one on square-symbol
/// machines, and the cells past the window empty.
struct ReadGrid {
    int reels = 0;
    int rows = 0;
    SymbolGrid::Table cells{};
    // For each reel, a bit for each row holding a scatter or a bonus; and a bit for each reel holding one.
    std::array<unsigned, kMaxReels> scatterRows{};
    std::array<unsigned, kMaxReels> bonusRows{};
    unsigned scatterReels = 0;
    unsigned bonusReels = 0;

    // Every pricing afresh reads the window so. A cell past the window is never written and holds the empty
    // type 0, as the walk reads it there, so the grid's table is the window read: it is taken whole, in a
    // few moves of memory, and only the scatters and the bonuses are looked for cell by cell.
    ReadGrid(const SymbolGrid& grid, const LineRules& rules)
        : reels(std::min(grid.reels(), kMaxReels)), rows(std::min(grid.rows(), kMaxRows)),
          cells(grid.table()) {
        if (rules.secondIsTop) {
            // Square-symbol machines read the second symbol as the top one.
            for (int reel = 0; reel < reels; ++reel) {
                std::ranges::replace(cells[reel], SYMBOL_SCORE_8, SYMBOL_SCORE_9);
            }
        }
        findSpecials(grid.table());
    }

    /// Only where the scatters and bonuses lie, for a walk that reads nothing else: the cells stay empty.
    struct SpecialsOnly {};
    ReadGrid(const SymbolGrid& grid, SpecialsOnly /*unused*/)
        : reels(std::min(grid.reels(), kMaxReels)), rows(std::min(grid.rows(), kMaxRows)) {
        findSpecials(grid.table());
    }

private:
    /// Scatters and bonuses are few, and most windows show none: the window's table is first asked whether
    /// it holds either, four cells a comparison and without a branch, and only a window that does is read
    /// a cell at a time.
    void findSpecials(const SymbolGrid::Table& table) {
        if (!grid::showsScatterOrBonus(table)) {
            return;
        }
        for (int reel = 0; reel < reels; ++reel) {
            const auto& column = table[reel];
            unsigned scatters = 0;
            unsigned bonuses = 0;
            for (int row = 0; row < rows; ++row) {
                const TAG_SYMBOL_TYPE type = column[row];
                if (static_cast<unsigned>(type - SYMBOL_SCATTER) < 2) [[unlikely]] {
                    scatters |= unsigned{type == SYMBOL_SCATTER} << row;
                    bonuses |= unsigned{type == SYMBOL_BONUS} << row;
                }
            }
            scatterRows[reel] = scatters;
            bonusRows[reel] = bonuses;
            scatterReels |= unsigned{scatters != 0} << reel;
            bonusReels |= unsigned{bonuses != 0} << reel;
        }
    }
};

/// What the watcher was told of one line, kept to be told again.
struct WatcherCall {
    bool bonuses;
    std::size_t line;
    unsigned reels;
};

/// Records that a pricing had no use for, kept with their cells' lists for a later pricing with more wins.
using SpareRecords = std::vector<LineInfoTag>;

/// The next record of `wins` to be written, as a default one: a record left from an earlier pricing is
/// reused, its cells' lists kept with their memory, so that pricing grid after grid takes no memory anew for
/// wins like the earlier ones; past those, a spare one is taken, when there is one. `used` counts the records
/// written so far.
LineInfoTag& nextRecord(std::vector<LineInfoTag>& wins, std::size_t& used, SpareRecords* spares) {
    if (used == wins.size() && (spares == nullptr || spares->empty())) {
        ++used;
        LineInfoTag& win = wins.emplace_back();
        win.winCells.reserve(kMaxReels);
        return win;
    }
    if (used == wins.size()) {
        wins.push_back(std::move(spares->back()));
        spares->pop_back();
    }
    LineInfoTag& win = wins[used++];
    std::vector<engine::Vec2> points = std::move(win.linePoints);
    std::vector<MatrixPos> cells = std::move(win.winCells);
    win = LineInfoTag{};
    points.clear();
    cells.clear();
    win.linePoints = std::move(points);
    win.winCells = std::move(cells);
    return win;
}

/// Drops the records past those written, into `spares` when given: a spin whose grid wins on many lines,
/// between spins that win on few, then takes no memory for them again.
void keepWritten(std::vector<LineInfoTag>& wins, std::size_t used, SpareRecords* spares) {
    const auto unused = wins.begin() + static_cast<std::ptrdiff_t>(used);
    if (spares != nullptr) {
        spares->insert(spares->end(), std::make_move_iterator(unused), std::make_move_iterator(wins.end()));
    }
    wins.erase(unused, wins.end());
}

void tell(LineScanWatcher& watcher, std::span<const LineTypeTag> lines, const WatcherCall& call) {
    if (call.bonuses) {
        watcher.bonuses(lines[call.line], call.reels);
    } else {
        watcher.scatters(lines[call.line], call.reels);
    }
}

/// One walk over the pay lines. It reads the grid once, and builds a record only for a win.
class Scanner {
public:
    Scanner(const SymbolGrid& symbols, std::span<const LineTypeTag> lines, const LineRules& rules,
            LineScanWatcher* watcher, std::vector<LineInfoTag> spare,
            std::vector<WatcherCall>* told = nullptr, SpareRecords* spares = nullptr,
            const LinesThrough* through = nullptr)
        : m_lines(lines), m_rules(rules), m_watcher(watcher), m_told(told), m_spares(spares),
          m_through(through != nullptr && through->whole() ? through : nullptr),
          m_reels(std::min(symbols.reels(), kMaxReels)), m_read(symbols, rules) {
        m_result.wins = std::move(spare);
        // Scatters or bonuses on fewer than three reels award nothing on any line: unless a watcher is to be
        // told of them, no line is read for them. (The bonuses after leading wilds, cells of the wilds' win,
        // are read with the run.)
        m_countedBonusReels = rules.countsBonus ? m_read.bonusReels : 0;
        const bool tellsAll = watcher != nullptr;
        m_scatterReels = tellsAll || countOf(m_read.scatterReels) >= kShortestWin ? m_read.scatterReels : 0;
        m_bonusReels = tellsAll || countOf(m_countedBonusReels) >= kShortestWin ? m_countedBonusReels : 0;
    }

    /// A walk for `runMarks` alone, which reads where the scatters and bonuses lie and no other cell.
    Scanner(const SymbolGrid& symbols, std::span<const LineTypeTag> lines, const LineRules& rules,
            LineScanWatcher* watcher, const LinesThrough* through, ReadGrid::SpecialsOnly specials)
        : m_lines(lines), m_rules(rules), m_watcher(watcher), m_told(nullptr), m_spares(nullptr),
          m_through(through != nullptr && through->whole() ? through : nullptr),
          m_reels(std::min(symbols.reels(), kMaxReels)), m_read(symbols, specials) {
        m_scatterReels = m_read.scatterReels;
        m_countedBonusReels = rules.countsBonus ? m_read.bonusReels : 0;
        m_bonusReels = m_countedBonusReels;
    }

    const ReadGrid& read() const { return m_read; }
    /// Whether lines that show scatters or bonuses went untold, which a watcher would have been told of.
    bool leftLinesUntold() const {
        return m_scatterReels != m_read.scatterReels || m_bonusReels != m_countedBonusReels;
    }

    LineWins run() {
        if (m_through != nullptr && m_reels >= 2) {
            // Only the lines that can pay or tell of something are read, in their order.
            const LinesToRead toRead = linesToRead();
            for (std::size_t word = 0; word < toRead.tell.size(); ++word) {
                for (std::uint64_t left = toRead.tell[word] | toRead.runs[word]; left != 0;
                     left &= left - 1) {
                    const int bit = std::countr_zero(left);
                    m_line = &m_lines[word * 64 + static_cast<std::size_t>(bit)];
                    m_scatters = 0;
                    m_bonuses = 0;
                    if ((toRead.tell[word] >> bit & 1U) != 0) {
                        tellOfLine();
                    }
                    if ((toRead.runs[word] >> bit & 1U) != 0) {
                        m_result.anyRun |= scanRunPastSecondReel();
                    }
                }
            }
        } else {
            // On a grid that shows no scatter or bonus that counts, a line whose second reel holds neither
            // the first reel's symbol nor a wild, as most do, pays nothing and tells the watcher nothing: it
            // is passed over in a loop that writes nothing, so that what it reads stays in registers.
            const bool passesPlainLines = m_reels >= 2 && m_scatterReels == 0 && m_bonusReels == 0;
            for (const LineTypeTag& line : m_lines) {
                if (passesPlainLines && endsOnSecondReel(line)) {
                    continue;
                }
                walk(line);
            }
        }
        keepWritten(m_result.wins, m_written, m_spares);
        return std::move(m_result);
    }

    /// A walk that reads only the lines through a scatter or a bonus that counts, in their order: it tells
    /// of them and awards their free spins and effects, but records no win and reads no run.
    LineWins runMarks() {
        m_marksOnly = true;
        if (m_through != nullptr) {
            const LinesThrough::Lines toTell = linesToTell();
            for (std::size_t word = 0; word < toTell.size(); ++word) {
                for (std::uint64_t left = toTell[word]; left != 0; left &= left - 1) {
                    m_line = &m_lines[word * 64 + static_cast<std::size_t>(std::countr_zero(left))];
                    tellOfLine();
                }
            }
        } else {
            for (const LineTypeTag& line : m_lines) {
                m_line = &line;
                tellOfLine();
            }
        }
        return std::move(m_result);
    }

private:
    /// Whether the line's second reel holds neither its first reel's symbol nor a wild: a run of one pays
    /// nothing, and a scatter or bonus first leads no wilds.
    bool endsOnSecondReel(const LineTypeTag& line) const {
        const TAG_SYMBOL_TYPE wild = m_rules.wild;
        const TAG_SYMBOL_TYPE first = m_read.cells[0][line.rowOnReel[0]];
        const TAG_SYMBOL_TYPE second = m_read.cells[1][line.rowOnReel[1]];
        return first != wild && second != first && second != wild;
    }

    void walk(const LineTypeTag& line) {
        m_line = &line;
        tellOfLine();
        m_result.anyRun |= scanRun();
    }

    /// The scatters and the bonuses of the line in hand, read.
    void tellOfLine() {
        // Only the reels that show the symbol somewhere are looked at, most often none.
        m_scatters = reelsShowing(m_read.scatterRows, m_scatterReels);
        m_bonuses = reelsShowing(m_read.bonusRows, m_bonusReels);
        if (m_scatters != 0) {
            scanScatters();
        }
        if (m_bonuses != 0) {
            scanBonuses();
        }
    }

    /// The lines to read: those through a scatter or a bonus that counts, whose reels showing them are told
    /// and counted, and those whose run can pay.
    struct LinesToRead {
        LinesThrough::Lines tell{};
        LinesThrough::Lines runs{};
    };

    /// The lines through a scatter or a bonus that counts, and those that can pay a run: the others pay
    /// nothing and tell nothing. The first reels are read a cell at a time rather than a line at a time, a
    /// few dozen cells for up to a hundred lines or more. A line that does not end on its second reel needs
    /// its first symbol or a wild on the third too, but for the top symbol where it pays pairs; a line from a
    /// wild is read whatever follows.
    LinesToRead linesToRead() const {
        const LinesThrough& through = *m_through;
        const auto& cells = m_read.cells;
        LinesToRead toRead{.tell = linesToTell()};
        const TAG_SYMBOL_TYPE wild = m_rules.wild;
        const bool readsThird = m_reels >= 3;
        const auto linesShowing = [&](int reel, TAG_SYMBOL_TYPE type) {
            LinesThrough::Lines lines{};
            for (unsigned rows = through.rowsUsed(reel); rows != 0; rows &= rows - 1) {
                const int row = std::countr_zero(rows);
                if (cells[reel][row] == type) {
                    LinesThrough::join(lines, through.at(reel, row));
                }
            }
            return lines;
        };
        const LinesThrough::Lines secondWild = linesShowing(1, wild);
        const LinesThrough::Lines thirdWild = readsThird ? linesShowing(2, wild) : LinesThrough::Lines{};
        for (unsigned rows = through.rowsUsed(0); rows != 0; rows &= rows - 1) {
            const int row = std::countr_zero(rows);
            const TAG_SYMBOL_TYPE first = cells[0][row];
            const LinesThrough::Lines& fromFirst = through.at(0, row);
            if (first == wild) {
                LinesThrough::join(toRead.runs, fromFirst);
                continue;
            }
            LinesThrough::Lines found = linesShowing(1, first);
            LinesThrough::join(found, secondWild);
            found[0] &= fromFirst[0];
            found[1] &= fromFirst[1];
            if ((found[0] | found[1]) == 0) {
                continue;
            }
            if (readsThird && (first != SYMBOL_SCORE_9 || m_rules.shortestTopWin >= kShortestWin)) {
                LinesThrough::Lines onThird = linesShowing(2, first);
                LinesThrough::join(onThird, thirdWild);
                found[0] &= onThird[0];
                found[1] &= onThird[1];
            }
            LinesThrough::join(toRead.runs, found);
        }
        return toRead;
    }

    /// The lines through a scatter or a bonus that counts.
    LinesThrough::Lines linesToTell() const {
        LinesThrough::Lines tell{};
        for (int reel = 0; reel < m_reels; ++reel) {
            unsigned rows = (m_scatterReels >> reel & 1U) != 0 ? m_read.scatterRows[reel] : 0;
            rows |= (m_bonusReels >> reel & 1U) != 0 ? m_read.bonusRows[reel] : 0;
            for (; rows != 0; rows &= rows - 1) {
                LinesThrough::join(tell, m_through->at(reel, std::countr_zero(rows)));
            }
        }
        return tell;
    }

    /// The line's symbol on a reel. Most lines are told apart by their first two or three.
    TAG_SYMBOL_TYPE typeOn(int reel) const { return m_read.cells[reel][m_line->rowOnReel[reel]]; }

    /// The reels on which the line takes a row of `rowsOn`, of those in `reelsWith`.
    unsigned reelsShowing(const std::array<unsigned, kMaxReels>& rowsOn, unsigned reelsWith) const {
        unsigned reels = 0;
        for (unsigned left = reelsWith; left != 0; left &= left - 1) {
            const int reel = std::countr_zero(left);
            reels |= (rowsOn[reel] >> m_line->rowOnReel[reel] & 1U) << reel;
        }
        return reels;
    }

    std::size_t lineIndex() const { return static_cast<std::size_t>(m_line - m_lines.data()); }

    void queue(SymbolLinkTypeTag effect) {
        if (std::ranges::find(m_result.effects, effect) == m_result.effects.end()) {
            m_result.effects.push_back(effect);
        }
    }

    void scanScatters() {
        if (m_told != nullptr) {
            m_told->push_back({false, lineIndex(), m_scatters});
        }
        if (m_watcher != nullptr) {
            m_watcher->scatters(*m_line, m_scatters);
        }
        const int count = countOf(m_scatters);
        if (count < kShortestWin) {
            return;
        }
        queue(EFFECT_FREE_SPIN);
        const int award = count == kShortestWin ? kFreeSpinsForThree : kFreeSpinsPerScatter * count;
        m_result.freeSpins = std::max(m_result.freeSpins, award);
        if (m_marksOnly) {
            return;
        }

        // A scatter win leads the list; three do not displace an earlier one.
        std::vector<LineInfoTag>& wins = m_result.wins;
        const bool behind = count == kShortestWin && m_written > 0 && wins[0].symbolType == SYMBOL_SCATTER;
        record(SYMBOL_SCATTER, EFFECT_FREE_SPIN, m_scatters);
        if (!behind) {
            const auto end = wins.begin() + static_cast<std::ptrdiff_t>(m_written);
            std::rotate(wins.begin(), end - 1, end);
        }
    }

    void scanBonuses() {
        if (m_told != nullptr) {
            m_told->push_back({true, lineIndex(), m_bonuses});
        }
        if (m_watcher != nullptr) {
            m_watcher->bonuses(*m_line, m_bonuses);
        }
        if (countOf(m_bonuses) < kShortestWin) {
            return;
        }
        queue(EFFECT_BONUS);
        if (!m_marksOnly) {
            record(SYMBOL_BONUS, EFFECT_BONUS, m_bonuses);
        }
    }

    bool scanRun() {
        // Most lines end on their second reel.
        if (m_reels >= 2 && endsOnSecondReel(*m_line)) {
            return false;
        }
        return scanRunPastSecondReel();
    }

    /// The run of a line that does not end on its second reel.
    bool scanRunPastSecondReel() {
        const TAG_SYMBOL_TYPE wild = m_rules.wild;
        int length = 0;
        while (length < m_reels && typeOn(length) == wild) {
            ++length;
        }
        const TAG_SYMBOL_TYPE symbol = length < m_reels ? typeOn(length) : wild;
        if (symbol == SYMBOL_SCATTER || symbol == SYMBOL_BONUS) {
            if (length >= kShortestWin) {
                payLeadingWilds(length);
            }
            return false;
        }
        while (length < m_reels && (typeOn(length) == symbol || typeOn(length) == wild)) {
            ++length;
        }
        if (length < (symbol == SYMBOL_SCORE_9 ? m_rules.shortestTopWin : kShortestWin)) {
            return false;
        }
        payRun(symbol, length);
        return true;
    }

    /// The bonuses on the line lead its cells: those that count, whether or not the line was told of them.
    void payLeadingWilds(int length) {
        runRecord(SYMBOL_WILD, length, reelsShowing(m_read.bonusRows, m_countedBonusReels));
    }

    void payRun(TAG_SYMBOL_TYPE symbol, int length) {
        LineInfoTag& win = runRecord(symbol, length, 0);
        if (length == m_reels && (symbol != SYMBOL_SPECIAL_1 || m_rules.specialFiveOfKind)) {
            win.effectType = EFFECT_FIVE_OF_KIND;
            queue(EFFECT_FIVE_OF_KIND);
        }
    }

    /// Its wilds multiply it later (`multiplyRuns`). The cells of `leading` come before the run's.
    LineInfoTag& runRecord(TAG_SYMBOL_TYPE symbol, int length, unsigned leading) {
        const unsigned run = (1U << length) - 1;
        LineInfoTag& win = record(symbol, EFFECT_IDLE, leading);
        win.matchCount = countOf(run);
        addCells(win.winCells, run);
        return win;
    }

    /// Writes the next record of the wins.
    LineInfoTag& record(TAG_SYMBOL_TYPE symbol, SymbolLinkTypeTag effect, unsigned reelBits) {
        LineInfoTag& win = nextRecord(m_result.wins, m_written, m_spares);
        win.symbolType = symbol;
        win.effectType = effect;
        win.lineIndex = static_cast<int>(lineIndex());
        win.matchCount = countOf(reelBits);
        addCells(win.winCells, reelBits);
        return win;
    }

    /// The line's cells on the reels of `reelBits`, left to right: a reel at a set bit, as few as the win
    /// has.
    void addCells(std::vector<MatrixPos>& cells, unsigned reelBits) const {
        for (unsigned left = reelBits & ((1U << m_reels) - 1); left != 0; left &= left - 1) {
            const int reel = std::countr_zero(left);
            cells.push_back({m_line->rowOnReel[reel], reel});
        }
    }

    std::span<const LineTypeTag> m_lines;
    const LineRules& m_rules;
    LineScanWatcher* m_watcher;
    std::vector<WatcherCall>* m_told;
    SpareRecords* m_spares;
    const LinesThrough* m_through;
    const int m_reels;
    // The grid as the lines read it, held in the walk itself and read there, for every line reads it cell
    // by cell.
    const ReadGrid m_read;
    // A bit for each reel that holds a scatter, or a bonus that counts, of which the lines are told; and
    // each that holds a bonus that counts.
    unsigned m_scatterReels = 0;
    unsigned m_bonusReels = 0;
    unsigned m_countedBonusReels = 0;
    LineWins m_result;
    bool m_marksOnly = false;
    // The records of `m_result.wins` written; those after them are left from the list handed in.
    std::size_t m_written = 0;

    // The line in hand, and a bit for each reel with a scatter or a bonus on it.
    const LineTypeTag* m_line = nullptr;
    unsigned m_scatters = 0;
    unsigned m_bonuses = 0;
};

/// Every wild of a run's line multiplies it, also one beyond the run. A run is any win but the scatters' and
/// the bonuses', whose records `record` makes with no run.
void multiplyRuns(std::vector<LineInfoTag>& wins, const ReadGrid& grid, std::span<const LineTypeTag> lines,
                  const LineRules& rules, const WildMultiplier& multiplier) {
    if (!multiplier) {
        return;
    }
    // Most wins share their wilds, and a multiplier is asked once for each.
    std::array<std::array<int, kMaxRows>, kMaxReels> known{};
    std::uint64_t asked = 0;
    for (LineInfoTag& win : wins) {
        if (win.symbolType == SYMBOL_SCATTER || win.symbolType == SYMBOL_BONUS) {
            continue;
        }
        const LineTypeTag& line = lines[static_cast<std::size_t>(win.lineIndex)];
        for (int reel = 0; reel < grid.reels; ++reel) {
            const int row = line.rowOnReel[reel];
            if (grid.cells[reel][row] != rules.wild) {
                continue;
            }
            const std::uint64_t bit = std::uint64_t{1} << (reel * kMaxRows + row);
            if ((asked & bit) == 0) {
                known[reel][row] = multiplier(row, reel);
                asked |= bit;
            }
            win.lineMultiplier *= known[reel][row];
        }
    }
}

} // namespace

LineWins evaluateLines(const SymbolGrid& grid, std::span<const LineTypeTag> lines, const LineRules& rules,
                       const WildMultiplier& multiplier, LineScanWatcher* watcher,
                       std::vector<LineInfoTag> spare) {
    Scanner scanner(grid, lines, rules, watcher, std::move(spare));
    LineWins found = scanner.run();
    multiplyRuns(found.wins, scanner.read(), lines, rules, multiplier);
    return found;
}

namespace {

/// A win as the pricer keeps it: the cells of its line on the reels of `reels`, those past the run first.
struct KeptWin {
    TAG_SYMBOL_TYPE symbol;
    SymbolLinkTypeTag effect;
    int lineIndex;
    int matchCount;
    unsigned reels;

    static KeptWin of(const LineInfoTag& win) {
        unsigned reels = 0;
        for (const MatrixPos& cell : win.winCells) {
            reels |= 1U << cell.y;
        }
        return {win.symbolType, win.effectType, win.lineIndex, win.matchCount, reels};
    }

    /// Writes the record again into `win`, a default one. A run's cells are its first `matchCount` reels,
    /// after the bonuses that lead a run of wilds; the scatters' and the bonuses' are their reels, in order.
    void writeInto(LineInfoTag& win, std::span<const LineTypeTag> lines) const {
        win.symbolType = symbol;
        win.effectType = effect;
        win.lineIndex = lineIndex;
        win.matchCount = matchCount;
        const bool run = symbol != SYMBOL_SCATTER && symbol != SYMBOL_BONUS;
        const unsigned runReels = run ? (1U << matchCount) - 1 : reels;
        const LineTypeTag& line = lines[static_cast<std::size_t>(lineIndex)];
        for (const unsigned part : {reels & ~runReels, runReels}) {
            for (int reel = 0; reel < kMaxReels; ++reel) {
                if ((part >> reel & 1U) != 0) {
                    win.winCells.push_back({line.rowOnReel[reel], reel});
                }
            }
        }
    }
};

} // namespace

/// The last grid priced, what it was priced with, and what it gave before its wilds multiplied it.
struct LinePricer::Last {
    bool priced = false;
    SymbolGrid grid;
    const LineTypeTag* lines = nullptr;
    std::size_t lineCount = 0;
    int linesEdition = 0;
    LineRules rules;
    std::vector<KeptWin> wins;
    std::vector<SymbolLinkTypeTag> effects;
    int freeSpins = 0;
    bool anyRun = false;
    std::vector<WatcherCall> calls;
    // Whether `calls` lacks lines that showed scatters or bonuses, for the grid was priced without a watcher.
    bool linesUntold = false;
    SpareRecords spares;
    // The lines through each cell, of the lines at `throughLines`.
    std::optional<LinesThrough> through;
    const LineTypeTag* throughLines = nullptr;
    std::size_t throughCount = 0;
    int throughEdition = 0;

    const LinesThrough& linesThrough(std::span<const LineTypeTag> of, int edition) {
        if (!through || throughLines != of.data() || throughCount != of.size() || throughEdition != edition) {
            through.emplace(of);
            throughLines = of.data();
            throughCount = of.size();
            throughEdition = edition;
        }
        return *through;
    }

    /// Whether the last pricing can be given again, and told again to `watcher` where there is one.
    bool holds(const SymbolGrid& other, std::span<const LineTypeTag> otherLines, int edition,
               const LineRules& otherRules, const LineScanWatcher* watcher) const {
        return priced && (watcher == nullptr || !linesUntold) && lines == otherLines.data() &&
               lineCount == otherLines.size() && linesEdition == edition && rules == otherRules &&
               grid == other;
    }
};

LinePricer::LinePricer() : m_last(std::make_unique<Last>()) {}
LinePricer::~LinePricer() = default;

void LinePricer::spare(std::vector<LineInfoTag>&& wins) {
    keepWritten(wins, 0, &m_last->spares);
}

LineWins LinePricer::mark(const SymbolGrid& grid, std::span<const LineTypeTag> lines, int linesEdition,
                          const LineRules& rules, LineScanWatcher* watcher) {
    Scanner scanner(grid, lines, rules, watcher, &m_last->linesThrough(lines, linesEdition),
                    ReadGrid::SpecialsOnly{});
    return scanner.runMarks();
}

LineWins LinePricer::priceOnce(const SymbolGrid& grid, std::span<const LineTypeTag> lines, int linesEdition,
                               const LineRules& rules, const WildMultiplier& multiplier,
                               LineScanWatcher* watcher, std::vector<LineInfoTag> spare) {
    Last& last = *m_last;
    // As `price` does, but nothing of `last` is read or written beyond the spares and the lines through
    // each cell, which serve any grid.
    if (last.spares.size() > lines.size()) {
        last.spares.resize(lines.size());
    }
    ++m_pricings;
    Scanner scanner(grid, lines, rules, watcher, std::move(spare), nullptr, &last.spares,
                    &last.linesThrough(lines, linesEdition));
    LineWins found = scanner.run();
    if (multiplier) {
        multiplyRuns(found.wins, scanner.read(), lines, rules, multiplier);
    }
    return found;
}

LineWins LinePricer::price(const SymbolGrid& grid, std::span<const LineTypeTag> lines, int linesEdition,
                           const LineRules& rules, const WildMultiplier& multiplier, LineScanWatcher* watcher,
                           std::vector<LineInfoTag> spare) {
    Last& last = *m_last;
    // A list handed in may hold more records than any pricing writes: a spare a line is enough.
    if (last.spares.size() > lines.size()) {
        last.spares.resize(lines.size());
    }
    if (last.holds(grid, lines, linesEdition, rules, watcher)) {
        ++m_repeats;
        for (const WatcherCall& call : last.calls) {
            if (watcher != nullptr) {
                tell(*watcher, lines, call);
            }
        }
        LineWins found{.wins = std::move(spare),
                       .effects = last.effects,
                       .freeSpins = last.freeSpins,
                       .anyRun = last.anyRun};
        std::size_t written = 0;
        for (const KeptWin& win : last.wins) {
            win.writeInto(nextRecord(found.wins, written, &last.spares), lines);
        }
        keepWritten(found.wins, written, &last.spares);
        if (multiplier && !found.wins.empty()) {
            multiplyRuns(found.wins, ReadGrid(grid, rules), lines, rules, multiplier);
        }
        return found;
    }
    ++m_pricings;
    last.calls.clear();
    Scanner scanner(grid, lines, rules, watcher, std::move(spare), &last.calls, &last.spares,
                    &last.linesThrough(lines, linesEdition));
    LineWins found = scanner.run();
    last.linesUntold = scanner.leftLinesUntold();
    last.priced = true;
    last.grid = grid;
    last.lines = lines.data();
    last.lineCount = lines.size();
    last.linesEdition = linesEdition;
    last.rules = rules;
    last.wins.clear();
    for (const LineInfoTag& win : found.wins) {
        last.wins.push_back(KeptWin::of(win));
    }
    last.effects = found.effects;
    last.freeSpins = found.freeSpins;
    last.anyRun = found.anyRun;
    if (multiplier) {
        multiplyRuns(found.wins, scanner.read(), lines, rules, multiplier);
    }
    return found;
}
