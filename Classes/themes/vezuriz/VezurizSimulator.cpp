// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/vezuriz/VezurizMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/vezuriz/VezurizBonusRules.h"

std::int64_t VezurizMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    return BonusSimulation::multiplierDraw(VezurizBonusRules::kMultipliers, stake.tableLines, stake);
}
