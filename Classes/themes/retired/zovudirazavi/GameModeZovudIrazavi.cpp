/*
 * Hands the draw's big wilds to the reels once the base step has run, first dropping the reels'
 * own big symbols, since dropping them covers all reels and must not follow the placing.
 */
#include "themes/retired/zovudirazavi/GameModeZovudIrazavi.h"

#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"

void GameModeZovudIrazavi::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    if (rules().bigSymbolsCleared()) {
        for (int reel = 0; reel < Config::SharedConfig()->getReelColumnNum(); ++reel) {
            outcome.setBigSymLocalDataNull(reel);
        }
    }
    for (const MatrixPos& placed : rules().halfBigSymbols()) {
        // `y` holds the reel and `x` the offset from row 0, which may be negative.
        outcome.setBigSymbolPos(placed.y, placed.x);
    }
}
