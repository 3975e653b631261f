// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/dodozader/DodozadERMachine.h"

#include "engine/core/Random.h"
#include "machine/BonusSimulation.h"
#include "tables/CsvUtil.h"
#include "themes/dodozader/DodozadERBonusRules.h"
#include "themes/dodozader/GameModeDodozadER.h"

// Plays one bonus round without a screen: the round is drawn from the shared level data, picked
// until it is over, and its multiplier applied to the money collected so far. Nothing is credited
// and the path stays full.
std::int64_t DodozadERMachine::simulateBonus(const BonusSimulation::Stake&) {
    DodozadERBonusRules::Round round =
        DodozadERBonusRules::Round::draw(*CsvUtil::sharedCsvUtil()->getCsvLevelData(), engine::Random::get());
    while (!round.over()) {
        round.pick();
    }
    return GameModeDodozadER::bonusWin(GameModeDodozadER::collectedMoney(), round.multiplier());
}
