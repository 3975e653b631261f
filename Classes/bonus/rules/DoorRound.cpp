/*
 * Shuffles the chests and each stage's doors, and scales the treasure taken beforehand door by
 * door.
 */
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
    // The grade moves on with each deal, so a round has three calls at most.
    return dealt(kPercentages[m_iGrade++]);
}

void DoorRound::passDoor(int percentage) {
    // Single precision is part of the pay: -60 % of 100 leaves 39.
    const float factor = static_cast<float>(percentage / 100.0) + 1;
    // The cast drops the fraction at every door, and the next one scales what is left.
    m_treasureCoins = static_cast<std::int64_t>(static_cast<float>(m_treasureCoins) * factor);
}
