/*
 * Carries one drawn spin from the rules to the game. The base call comes first because the rules'
 * answers are read after it, and big symbols are cleared before the wild reel is set, or a forced
 * win would lose its wild reel.
 */
#include "themes/vodizido/GameModeVodizido.h"

#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "state/DataCenter.h"

void GameModeVodizido::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    if (rules().wroteBigWin()) {
        for (int reel = 0; reel < Config::SharedConfig()->getReelColumnNum(); ++reel) {
            outcome.setBigSymLocalDataNull(reel);
        }
    }
    if (rules().wildReel() >= 0) {
        outcome.setBigSymbolColFull(rules().wildReel());
    }
    DataCenter::SharedDataCenter()->setMatrixPos(rules().danPos());
}
