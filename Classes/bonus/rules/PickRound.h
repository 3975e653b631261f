#pragma once

#include <cstdint>
#include <vector>

struct PickRules {
    static constexpr int kBomb = 0;

    std::vector<int> values; ///< One for each item, in bets per line.
    int bombsToEnd = 2;
};

/// Items are opened and their values added up until enough bombs have gone off.
class PickRound {
public:
    /// Hides the values in a random order: each draw a place of the table, drawn again while it has come.
    PickRound(const PickRules& rules, int lines);

    const std::vector<int>& values() const { return m_values; }
    void open(int item);
    bool isOver() const { return std::ssize(m_bombs) >= m_bombsToEnd; }
    /// The opened items that hid one, in the order they were opened.
    const std::vector<int>& bombs() const { return m_bombs; }

    /// The sum of the opened values.
    std::int64_t found() const { return m_found; }
    /// What is paid, in bets per line: a round that ends with nothing gives the total bet back.
    std::int64_t totalScore() const { return isOver() && m_found == 0 ? m_lines : m_found; }

private:
    std::vector<int> m_values;
    std::vector<int> m_bombs;
    std::int64_t m_found = 0;
    int m_bombsToEnd;
    int m_lines;
};
