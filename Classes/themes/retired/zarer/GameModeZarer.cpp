/*
 * Clears any fixed reel at construction, then copies each spin's bonus flag and any positive dice
 * win out of the rules.
 */
#include "themes/retired/zarer/GameModeZarer.h"

#include "machine/MachineServices.h"
#include "themes/fixedreel/FixedReelGameMode.h"

GameModeZarer::GameModeZarer() {
    fixedreel::clearReelInPlay();
}

void GameModeZarer::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    setHaveBouns(rules().haveBonus());
    if (const std::int64_t win = rules().diceWin(); win > 0) {
        machine::gameState().bonus.bonusGameWin = win;
    }
}
