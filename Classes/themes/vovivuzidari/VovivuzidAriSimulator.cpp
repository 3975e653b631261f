// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/vovivuzidari/VovivuzidAriMachine.h"

#include "engine/core/Random.h"
#include "machine/BonusSimulation.h"
#include "themes/vovivuzidari/VovivuzidAriBonusRules.h"

std::int64_t VovivuzidAriMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    return PointBoard::playAtRandom(VovivuzidAriBonusRules::kBoard, stake.lineBet, engine::Random::get());
}
