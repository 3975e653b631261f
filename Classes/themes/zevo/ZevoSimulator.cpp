// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/zevo/ZevoMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/zevo/ZevoBonusRules.h"

std::int64_t ZevoMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    return BonusSimulation::multiplierDraw(ZevoBonusRules::kMultipliers, stake.lines, stake);
}
