#include "bonus/rules/DoorRound.h"

#include "bonus/rules/Dealing.h"

const std::array<std::vector<int>, DoorRound::kStages> DoorRound::kPercentages{{
    {20, 0, -20},
    {40, 20, 0, -20, -40, -50},
    {30, 20, 10, 0, -10, -20, -30, -40, -50, -60},
}};

std::vector<int> DoorRound::randomTreasures() {
    return dealt(kTreasures);
}

std::vector<int> DoorRound::randomPercentage() {
    return dealt(kPercentages[m_iGrade++]);
}

void DoorRound::passDoor(int percentage) {
    // In whole coins, cut after each door: -60 % of 100 leaves the 40 that the door promises, where a binary
    // fraction of a percent would fall just short and be cut to 39.
    m_treasureCoins = m_treasureCoins * (100 + percentage) / 100;
}
