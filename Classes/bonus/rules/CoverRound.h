#pragma once

#include <array>
#include <vector>

struct CoverRules {
    static constexpr int kRows = 4;
    static constexpr int kCovers = 7;
    static constexpr int kFail = 0;

    /// In total bets; the last value of a row is its top value.
    using Values = std::array<std::array<int, kCovers>, kRows>;

    static constexpr Values kSteepValues{
        {{0, 1, 1, 1, 1, 2, 6}, {0, 0, 1, 1, 2, 3, 7}, {0, 0, 0, 2, 3, 3, 8}, {0, 0, 0, 0, 4, 4, 8}}};
    static constexpr Values kGentleValues{
        {{1, 1, 1, 1, 2, 2, 6}, {0, 0, 1, 1, 2, 3, 7}, {0, 0, 1, 2, 3, 4, 8}, {0, 0, 0, 3, 4, 5, 9}}};

    Values values;
    bool countsEveryFail = false; ///< Otherwise only a fail in the first row earns the consolation.
    bool topCollectsRow = false;  ///< The top cover pays the row's other values in place of its own.
};

/// One cover is picked in each of four rows, until a fail. Rows and covers count from 0.
class CoverRound {
public:
    /// Hides each row's values in a random order, row by row: each cover in turn takes one of the values
    /// left.
    explicit CoverRound(const CoverRules& rules);

    int value(int row, int cover) const { return m_rows[row][cover]; }
    bool isTop(int row, int cover) const { return value(row, cover) == m_rules.values[row].back(); }

    /// The number of picks made, which is also the row that is next.
    int pickCount() const { return m_pickCount; }
    /// Picks in the next row, and gives the cover's value.
    int pick(int cover);
    /// Uses up a pick without opening anything.
    void passRow() { ++m_pickCount; }
    bool isOver() const { return m_hasFailed || m_pickCount >= CoverRules::kRows; }

    /// False once a fail has been picked that earns the consolation of one total bet.
    bool noFail() const { return m_noFail; }
    void withholdConsolation() { m_paysConsolation = false; }
    /// The win in total bets.
    int totalBets() const { return m_picked + (!m_noFail && m_paysConsolation ? 1 : 0); }

private:
    const CoverRules& m_rules;
    std::array<std::vector<int>, CoverRules::kRows> m_rows;
    int m_pickCount = 0;
    int m_picked = 0;
    bool m_hasFailed = false;
    bool m_noFail = true;
    bool m_paysConsolation = true;
};
