#include "themes/zizedarora/GameModeZizedArora.h"

#include "themes/fixedreel/FixedReelGameMode.h"

GameModeZizedArora::GameModeZizedArora() {
    fixedreel::clearReelInPlay();
}

GameModeZizedArora::~GameModeZizedArora() {
    fixedreel::setReelInPlay(-1);
}

void GameModeZizedArora::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    // The fixed reel keeps its last value after the free spins.
    if (rules().fixedReel() >= 0) {
        fixedreel::setReelInPlay(rules().fixedReel());
    }
}
