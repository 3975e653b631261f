// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/vovaro/VovaroMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/vovaro/VovaroBonusRules.h"

std::int64_t VovaroMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    return VovaroBottles::play(stake.lineBet);
}
