// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/vuvuzedoruzur/VuvuzedoruzurMachine.h"

#include "engine/core/Random.h"
#include "machine/BonusSimulation.h"
#include "themes/vuvuzedoruzur/VuvuzedoruzurBonusRules.h"

std::int64_t VuvuzedoruzurMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    return PointBoard::playAtRandom(VuvuzedoruzurBonusRules::kBoard, stake.lineBet, engine::Random::get());
}
