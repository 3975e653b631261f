#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// A treasure is picked from six chests, and then changed by the percentage behind one door in each of three
/// stages.
class DoorRound {
public:
    static constexpr int kChests = 6;
    static constexpr int kStages = 3;
    /// In bets per line.
    static constexpr std::array<int, kChests> kTreasures{100, 200, 300, 400, 500, 600};
    /// By stage and door.
    static const std::array<std::vector<int>, kStages> kPercentages;

    /// The chests' values in a random order, in bets per line.
    static std::vector<int> randomTreasures();
    void takeTreasure(int coins) { m_treasureCoins = coins; }

    /// The number of stages dealt so far.
    int grade() const { return m_iGrade; }
    /// Deals the next stage: the percentages of its doors, in a random order.
    std::vector<int> randomPercentage();
    void passDoor(int percentage);

    /// In bets per line.
    std::int64_t treasureCoins() const { return m_treasureCoins; }

private:
    std::int64_t m_treasureCoins = 0;
    int m_iGrade = 0;
};
