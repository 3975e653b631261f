#include "lines/LineEvaluation.h"

#include <algorithm>
#include <array>
#include <bit>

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

/// One walk over the pay lines. It reads the grid once, and builds a record only for a win.
class Scanner {
public:
    Scanner(const SymbolGrid& grid, std::span<const LineTypeTag> lines, const LineRules& rules,
            const WildMultiplier& multiplier, LineScanWatcher* watcher, std::vector<LineInfoTag> spare)
        : m_lines(lines), m_rules(rules), m_multiplier(multiplier), m_watcher(watcher),
          m_reels(std::min(grid.reels(), kMaxReels)) {
        m_result.wins = std::move(spare);
        m_result.wins.clear();
        for (int reel = 0; reel < m_reels; ++reel) {
            for (int row = 0; row < grid.rows(); ++row) {
                const TAG_SYMBOL_TYPE type = grid.at({row, reel});
                m_grid[reel][row] = rules.secondIsTop && type == SYMBOL_SCORE_8 ? SYMBOL_SCORE_9 : type;
                m_scatterRows[reel] |= unsigned{type == SYMBOL_SCATTER} << row;
                m_bonusRows[reel] |= unsigned{type == SYMBOL_BONUS} << row;
            }
            m_scatterReels |= unsigned{m_scatterRows[reel] != 0} << reel;
            m_bonusReels |= unsigned{m_bonusRows[reel] != 0} << reel;
        }
        if (!rules.countsBonus) {
            m_bonusReels = 0;
        }
    }

    LineWins run() {
        for (const LineTypeTag& line : m_lines) {
            read(line);
            if (m_scatters != 0) {
                scanScatters();
            }
            if (m_bonuses != 0) {
                scanBonuses();
            }
            m_result.anyRun |= scanRun();
        }
        return std::move(m_result);
    }

private:
    void read(const LineTypeTag& line) {
        m_line = &line;
        // Only the reels that show the symbol somewhere are looked at, most often none.
        m_scatters = reelsShowing(m_scatterRows, m_scatterReels);
        m_bonuses = reelsShowing(m_bonusRows, m_bonusReels);
    }

    /// The line's symbol on a reel. Most lines are told apart by their first two or three.
    TAG_SYMBOL_TYPE typeOn(int reel) const { return m_grid[reel][m_line->rowOnReel[reel]]; }

    /// The reels on which the line takes a row of `rowsOn`, of those in `reelsWith`.
    unsigned reelsShowing(const std::array<unsigned, kMaxReels>& rowsOn, unsigned reelsWith) const {
        unsigned reels = 0;
        for (unsigned left = reelsWith; left != 0; left &= left - 1) {
            const int reel = std::countr_zero(left);
            reels |= (rowsOn[reel] >> m_line->rowOnReel[reel] & 1U) << reel;
        }
        return reels;
    }

    void queue(SymbolLinkTypeTag effect) {
        if (std::ranges::find(m_result.effects, effect) == m_result.effects.end()) {
            m_result.effects.push_back(effect);
        }
    }

    void scanScatters() {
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

        // A scatter win leads the list; three do not displace an earlier one.
        std::vector<LineInfoTag>& wins = m_result.wins;
        const bool behind = count == kShortestWin && !wins.empty() && wins[0].symbolType == SYMBOL_SCATTER;
        wins.insert(behind ? wins.end() : wins.begin(), record(SYMBOL_SCATTER, EFFECT_FREE_SPIN, m_scatters));
    }

    void scanBonuses() {
        if (m_watcher != nullptr) {
            m_watcher->bonuses(*m_line, m_bonuses);
        }
        if (countOf(m_bonuses) < kShortestWin) {
            return;
        }
        queue(EFFECT_BONUS);
        m_result.wins.push_back(record(SYMBOL_BONUS, EFFECT_BONUS, m_bonuses));
    }

    bool scanRun() {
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

    void payLeadingWilds(int length) {
        LineInfoTag win = runRecord(SYMBOL_WILD, length);
        const std::vector<MatrixPos> bonuses = cellsOn(m_bonuses);
        win.winCells.insert(win.winCells.begin(), bonuses.begin(), bonuses.end());
        m_result.wins.push_back(std::move(win));
    }

    void payRun(TAG_SYMBOL_TYPE symbol, int length) {
        LineInfoTag win = runRecord(symbol, length);
        if (length == m_reels && (symbol != SYMBOL_SPECIAL_1 || m_rules.specialFiveOfKind)) {
            win.effectType = EFFECT_FIVE_OF_KIND;
            queue(EFFECT_FIVE_OF_KIND);
        }
        m_result.wins.push_back(std::move(win));
    }

    /// Every wild of the line multiplies it, also one beyond the run.
    LineInfoTag runRecord(TAG_SYMBOL_TYPE symbol, int length) const {
        LineInfoTag win = record(symbol, EFFECT_IDLE, (1U << length) - 1);
        for (int reel = 0; m_multiplier && reel < m_reels; ++reel) {
            if (typeOn(reel) == m_rules.wild) {
                win.lineMultiplier *= m_multiplier(m_line->rowOnReel[reel], reel);
            }
        }
        return win;
    }

    LineInfoTag record(TAG_SYMBOL_TYPE symbol, SymbolLinkTypeTag effect, unsigned reelBits) const {
        LineInfoTag win;
        win.symbolType = symbol;
        win.effectType = effect;
        win.lineIndex = static_cast<int>(m_line - m_lines.data());
        win.matchCount = countOf(reelBits);
        win.winCells = cellsOn(reelBits);
        return win;
    }

    std::vector<MatrixPos> cellsOn(unsigned reelBits) const {
        std::vector<MatrixPos> cells;
        cells.reserve(countOf(reelBits));
        for (int reel = 0; reel < m_reels; ++reel) {
            if ((reelBits >> reel & 1) != 0) {
                cells.push_back({m_line->rowOnReel[reel], reel});
            }
        }
        return cells;
    }

    std::span<const LineTypeTag> m_lines;
    const LineRules& m_rules;
    const WildMultiplier& m_multiplier;
    LineScanWatcher* m_watcher;
    const int m_reels;
    TAG_SYMBOL_TYPE m_grid[kMaxReels][kMaxRows]{};
    // For each reel, a bit for each row holding a scatter or a bonus; and a bit for each reel holding one.
    std::array<unsigned, kMaxReels> m_scatterRows{};
    std::array<unsigned, kMaxReels> m_bonusRows{};
    unsigned m_scatterReels = 0;
    unsigned m_bonusReels = 0;
    LineWins m_result;

    // The line in hand, and a bit for each reel with a scatter or a bonus on it.
    const LineTypeTag* m_line = nullptr;
    unsigned m_scatters = 0;
    unsigned m_bonuses = 0;
};

} // namespace

LineWins evaluateLines(const SymbolGrid& grid, std::span<const LineTypeTag> lines, const LineRules& rules,
                       const WildMultiplier& multiplier, LineScanWatcher* watcher,
                       std::vector<LineInfoTag> spare) {
    return Scanner(grid, lines, rules, multiplier, watcher, std::move(spare)).run();
}
