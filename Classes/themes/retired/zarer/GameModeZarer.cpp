#include "themes/retired/zarer/GameModeZarer.h"

#include "machine/MachineServices.h"
#include "outcome/ProbabilityCtrl.h"

GameModeZarer::GameModeZarer() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setFixReelNum(-1);
    outcome.setHaveFixBigWild(false);
}

void GameModeZarer::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    setHaveBouns(rules().haveBonus());
    if (const std::int64_t win = rules().diceWin(); win > 0) {
        machine::gameState().bonus.bonusGameWin = win;
    }
}
