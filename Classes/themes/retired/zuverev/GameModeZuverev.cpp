/*
 * Clears the held reel before each spin is drawn, then passes on the held and quiet reels the
 * rules chose.
 */
#include "themes/retired/zuverev/GameModeZuverev.h"

#include "themes/fixedreel/FixedReelGameMode.h"

GameModeZuverev::GameModeZuverev() {
    fixedreel::clearReelInPlay();
}

void GameModeZuverev::operatNextSpinInfo() {
    fixedreel::setReelInPlay(-1);
    GameModeWith::operatNextSpinInfo();
    fixedreel::setReelInPlay(rules().outcomeFixedReel());
    fixedreel::quietReelInFreeSpins(rules().quietReel());
}
