// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/retired/taobao/TaobaoMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/retired/taobao/TaobaoBonusRules.h"

std::int64_t TaobaoMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    return TaobaoBoxes::play(stake.lineBet * stake.tableLines);
}
