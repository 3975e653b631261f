/*
 * After the link mode sets up a spin's effects, hands a celebrated round's worth to the game
 * state.
 */
#include "themes/ridezore/GameModeRidEzore.h"

#include "machine/MachineServices.h"
#include "machine/screen/events/EventHooks.h"

void GameModeRidEzore::setNowSpinEffect() {
    LinkGameMode::setNowSpinEffect();
    if (rules().celebratedWorth() > 0) {
        machine::gameState().setBigOrMegaWinNum(rules().celebratedWorth());
        EventHooks::countBigWin();
    }
}
