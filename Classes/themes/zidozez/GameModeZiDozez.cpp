/*
 * Hands an owed big win to ZiDozez's own plan, lets that plan force the big symbol in free spins,
 * and records the symbol in the rules before the base mode continues.
 */
#include "themes/zidozez/GameModeZiDozez.h"

#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"
#include "util/Draw.h"

void GameModeZiDozez::operatNextSpinInfo() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    ZiDozezRules& own = rules();
    if (outcome.getIsInBigWinCtrl() && !own.roundRunning()) {
        // The plan takes the owed big win over at once.
        own.bigWinPlan().arm(Draw::source());
        outcome.setIsInBigWinCtrl(false);
    }
    if (DataCenter::SharedDataCenter()->freeSpin.isInFreeSpin) {
        const int left = GameLineLogic::SharedLineInfo()->getFreeSpinCount();
        if (const auto forced = own.bigWinPlan().force(left, outcome.getRandomBigSymbolType())) {
            outcome.randomChangeBigSymbolType(true, *forced);
        }
    }
    // Read after the forcing above, so the rules receive the forced type when there was one.
    own.setBigSymbol(
        {.type = outcome.getRandomBigSymbolType(), .multiple = outcome.getRandomBigOneSymbolRase()});
    LinkGameModeBase::operatNextSpinInfo();
}
