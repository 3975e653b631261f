// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/ravo/RavoMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/ravo/RavoBonusRules.h"

std::int64_t RavoMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    using namespace RavoBonusRules;
    std::int64_t sum = 0;
    for (int coin = 0; coin < kCatches; ++coin) {
        sum += kLowest + kStep * BonusSimulation::draw(kValues);
    }
    return stake.lineBet * sum;
}
