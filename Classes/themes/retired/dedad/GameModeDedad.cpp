#include "themes/retired/dedad/GameModeDedad.h"

#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"

GameModeDedad::GameModeDedad() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setMoveCount(0);
    outcome.cleanSpecialVec();
}

void GameModeDedad::operatNextSpinInfo() {
    const bool followsAWave = rules().wavePending();
    GameModeWith::operatNextSpinInfo();
    // The spin that awards free spins shows no big symbol either.
    if (!followsAWave && GameLineLogic::SharedLineInfo()->getNextFreeTimes() > 0) {
        for (int reel = 0; reel < Config::SharedConfig()->getReelColumnNum(); ++reel) {
            ProbabilityCtrl::SharedProbaInfo()->setBigSymLocalDataNull(reel);
        }
    }
}

void GameModeDedad::setNowSpinEffect() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.cleanSpecialVec();
    GameModeWith::setNowSpinEffect();
    if (rules().keptGrid()) {
        outcome.setVecValidSymbolInfo();
    }
}
