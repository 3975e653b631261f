#include "themes/ridezore/GameModeRidEzore.h"

#include "machine/MachineServices.h"

void GameModeRidEzore::setNowSpinEffect() {
    LinkGameMode::setNowSpinEffect();
    if (rules().celebratedWorth() > 0) {
        machine::gameState().setBigOrMegaWinNum(rules().celebratedWorth());
    }
}
