// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/zivudo/ZivUdoMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/zivudo/ZivUdoBonusRules.h"

std::int64_t ZivUdoMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    return BonusSimulation::pickUntilBombs(ZivUdoBonusRules::kBoard, stake);
}
