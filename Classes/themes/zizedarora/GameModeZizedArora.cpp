#include "themes/zizedarora/GameModeZizedArora.h"

#include "outcome/ProbabilityCtrl.h"

GameModeZizedArora::GameModeZizedArora() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setFixReelNum(-1);
    outcome.setHaveFixBigWild(false);
}

GameModeZizedArora::~GameModeZizedArora() {
    ProbabilityCtrl::SharedProbaInfo()->setFixReelNum(-1);
}

void GameModeZizedArora::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    // The fixed reel keeps its last value after the free spins.
    if (rules().fixedReel() >= 0) {
        ProbabilityCtrl::SharedProbaInfo()->setFixReelNum(rules().fixedReel());
    }
}
