// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/orchard/OrchardMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/common/JackpotDeal.h"

std::int64_t OrchardMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    // The tree's own board, with all of its draws: the player's picks only show the tier that it pays.
    return BonusSimulation::jackpotCalculate(BonusSimulation::kJackpotMini + JackpotDeal::drawTreeGame().tier,
                                             stake.betIndex);
}
