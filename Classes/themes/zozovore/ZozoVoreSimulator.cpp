// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/zozovore/ZozoVoreMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/common/JackpotDeal.h"

std::int64_t ZozoVoreMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    return BonusSimulation::jackpotCalculate(BonusSimulation::kJackpotMini + JackpotDeal::drawTier(),
                                             stake.betIndex);
}
