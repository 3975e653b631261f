#pragma once

#include <array>
#include <vector>

struct CardPairRules {
    static constexpr int kColumns = 4;
    /// The type of the cards whose pair leads to the next level; any other type is a multiplier.
    static constexpr int kHigherWin = 0;

    /// For each level, the type of each pair of cards. The last level holds no way up.
    std::array<std::vector<int>, 3> levels;
};

/// Cards are turned until two show the same type.
class CardPairRound {
public:
    enum class Turn { NoPair, NextLevel, Won };

    explicit CardPairRound(const CardPairRules& rules) : m_rules(rules) {}

    int levelIndex() const { return m_levelIndex; }
    int rows() const;
    /// The types of the level's cards in deal order, each pair twice.
    std::vector<int> randomZerodTypeID() const;
    Turn turn(int type);
    /// The type turned last; after a win, the multiplier.
    int turnedType() const { return m_turnedType; }

private:
    const CardPairRules& m_rules;
    std::vector<int> m_turned;
    int m_levelIndex = 0;
    int m_turnedType = 0;
};
