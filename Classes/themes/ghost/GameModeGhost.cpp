/*
 * Passes the free spins' wild reel from the rules to the shared fixed-reel state, afresh for each
 * spin.
 */
#include "themes/ghost/GameModeGhost.h"

#include "state/DataCenter.h"
#include "themes/fixedreel/FixedReelGameMode.h"

GameModeGhost::GameModeGhost() {
    DataCenter::SharedDataCenter()->respin.rewardSpinNum = 0;
    fixedreel::clearReelInPlay();
}

void GameModeGhost::operatNextSpinInfo() {
    // Cleared first, so that the last spin's reel does not carry over when this spin fixes none.
    fixedreel::clearReelInPlay();
    GameModeWith::operatNextSpinInfo();
    if (rules().freeSpinWildReel() >= 0) {
        fixedreel::setReelInPlay(rules().freeSpinWildReel());
    }
    // The reel held wild has nothing to wait for.
    fixedreel::quietReel(rules().heldReel());
}
