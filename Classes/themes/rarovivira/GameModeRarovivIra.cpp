#include "themes/rarovivira/GameModeRarovivIra.h"

#include "lines/SpinContext.h"
#include "outcome/ProbabilityCtrl.h"

GameModeRarovivIra::GameModeRarovivIra() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setFixReelNum(-1);
    outcome.setHaveFixBigWild(false);
}

/// The next machine starts without this one's wild reel.
GameModeRarovivIra::~GameModeRarovivIra() {
    ProbabilityCtrl::SharedProbaInfo()->setFixReelNum(-1);
}

void GameModeRarovivIra::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    // In the base game the fixed reel keeps the last free spin's.
    if (spin::inFreeSpins()) {
        ProbabilityCtrl::SharedProbaInfo()->setFixReelNum(rules().getiFixCol());
    }
}
