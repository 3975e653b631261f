/*
 * Wraps the shared draw of the next spin: the forced line flag reaches the rules first, since they
 * choose the wild reel by it, and the reel they chose is then written to the outcome as its big
 * symbol.
 */
#include "themes/rererinew/GameModeRereriNew.h"

#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"

void GameModeRereriNew::operatNextSpinInfo() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    rules().setWinLineWritten(outcome.getHasForcedLine());
    GameModeWith::operatNextSpinInfo();
    if (rules().bigWildReel() < 0) {
        return;
    }
    // Cleared on all reels first, so that the wild reel ends as the only big symbol.
    for (int reel = 0; reel < Config::SharedConfig()->getReelColumnNum(); ++reel) {
        outcome.setBigSymLocalDataNull(reel);
    }
    outcome.setBigSymbolColFull(rules().bigWildReel());
}
