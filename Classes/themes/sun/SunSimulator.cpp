// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/sun/SunMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/sun/SunBonusRules.h"

// Plays the climb without a screen: one random card per stage stands for one opened box. An end
// card returns the points so far, and passing all four stages adds the 400 chest, in line bets.
std::int64_t SunMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    int points = 0;
    for (const auto& stage : SunBonusRules::kStages) {
        const SunBonusRules::Card card =
            stage[static_cast<std::size_t>(BonusSimulation::draw(static_cast<int>(stage.size())))];
        points += SunBonusRules::pointsFor(card, points != 0);
        if (card.kind == SunBonusRules::kEnd) {
            return stake.lineBet * points;
        }
    }
    return stake.lineBet * (points + SunBonusRules::kChest);
}
