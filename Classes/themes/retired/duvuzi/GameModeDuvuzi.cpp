/*
 * Passes the held column to the shared fixed-reel state, after the base step so that both calls
 * read its result.
 */
#include "themes/retired/duvuzi/GameModeDuvuzi.h"

#include "themes/fixedreel/FixedReelGameMode.h"

GameModeDuvuzi::GameModeDuvuzi() {
    fixedreel::clearReelInPlay();
}

void GameModeDuvuzi::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    fixedreel::setReelInPlay(rules().outcomeFixedReel());
    fixedreel::quietReelInFreeSpins(rules().getFixCol());
}
