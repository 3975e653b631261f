/*
 * Clears the big-wild flag once the base step has drawn a grid that starts a round.
 */
#include "themes/duzado/GameModeDuzado.h"

#include "outcome/ProbabilityCtrl.h"

void GameModeDuzado::operatNextSpinInfo() {
    FixedReelGameMode::operatNextSpinInfo();
    if (rules().roundBegins()) {
        ProbabilityCtrl::SharedProbaInfo()->setHaveFixBigWild(false);
    }
}
