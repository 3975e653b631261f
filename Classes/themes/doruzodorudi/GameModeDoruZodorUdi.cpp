/*
 * Passes the rules' big wild column to the shared outcome control, and takes the fixed reel back
 * to -1 before each new outcome and when the mode is destroyed.
 */
#include "themes/doruzodorudi/GameModeDoruZodorUdi.h"

#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"

GameModeDoruZodorUdi::~GameModeDoruZodorUdi() {
    ProbabilityCtrl::SharedProbaInfo()->setFixReelNum(-1);
}

void GameModeDoruZodorUdi::operatNextSpinInfo() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.clearSturctMultipInfo();
    outcome.setFixReelNum(-1);
    rules().setWinLineWritten(outcome.getHasForcedLine());
    GameModeWith::operatNextSpinInfo();
    const int column = rules().fixCol();
    // Base play leaves the column at -1, so the spin keeps no fixed reel.
    if (column < 0) {
        return;
    }
    outcome.setFixReelNum(column);
    for (int reel = 0; reel < Config::SharedConfig()->getReelColumnNum(); ++reel) {
        outcome.setBigSymLocalDataNull(reel);
    }
    outcome.setBigSymbolColFull(column);
}
