/*
 * After the base step, counts one forced major when the rules took a big win.
 */
#include "themes/orchard/GameModeOrchard.h"

#include "state/DataCenter.h"

void GameModeOrchard::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    if (rules().tookBigWin()) {
        ++DataCenter::SharedDataCenter()->bonus.forcedMajorJackpotCount;
    }
}
