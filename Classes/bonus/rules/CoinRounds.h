#pragma once

#include <array>
#include <cstdint>

/// Coins show one of five levels, 1 to 5; the first level found three times wins.
class CoinLevelRound {
public:
    static constexpr int kLevels = 5;
    static constexpr int kFindsToWin = 3;

    static int drawLevel();

    /// Counts a find, and gives the slot that records it: each level has three in a row.
    int find(int level);
    bool isOver() const { return m_currentLevel > 0 && m_finds[m_currentLevel - 1] >= kFindsToWin; }
    /// The level found last.
    int currentLevel() const { return m_currentLevel; }

private:
    std::array<int, kLevels> m_finds{};
    int m_currentLevel = 0;
};

/// Coins show gold or stone; two stones in a row end the round, and so does the last coin.
class TurnCoinRound {
public:
    static constexpr int kCoins = 12;
    /// In bets per line.
    static constexpr int kGoldValue = 50;
    static constexpr int kStoneValue = 25;

    enum class Kind { None, Gold, Stone };
    enum class Turn { GoOn, LastCoin, TwoStones };

    static Kind drawKind();

    Turn count(Kind kind);
    /// In bets per line.
    std::int64_t coinTotal() const { return m_coinTotal; }

private:
    Kind m_lastKind = Kind::None;
    int m_turnedCount = 0;
    std::int64_t m_coinTotal = 0;
};
