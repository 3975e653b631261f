/*
 * Publishes the stopped spin's fruit multiplier to the shared game state, and resets it to 1 on
 * destruction.
 */
#include "themes/retired/vovur/GameModeVovur.h"

#include "machine/MachineServices.h"

GameModeVovur::~GameModeVovur() {
    machine::gameState().setFinalMulty(1);
}

void GameModeVovur::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    machine::gameState().setFinalMulty(rules().finalMultiplier());
}
