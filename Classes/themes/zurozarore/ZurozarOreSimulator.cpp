// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/zurozarore/ZurozarOreMachine.h"

#include "engine/core/Random.h"
#include "machine/BonusSimulation.h"
#include "themes/zurozarore/ZurozarOreBonusRules.h"

std::int64_t ZurozarOreMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    const int multiplier =
        ZurozarOreBonusRules::multiplierOf(ZurozarOreBonusRules::pickResults(engine::Random::get()));
    return stake.lineBet * multiplier * stake.tableLines;
}
