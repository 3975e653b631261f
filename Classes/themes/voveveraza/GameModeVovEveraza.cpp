/*
 * Hands the forced-line flag to the rules, runs the shared spin step, and then stores the four
 * cell lists of the rules in `DataCenter` under the keys the screen reads.
 */
#include "themes/voveveraza/GameModeVovEveraza.h"

#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"

void GameModeVovEveraza::operatNextSpinInfo() {
    rules().setLineForced(ProbabilityCtrl::SharedProbaInfo()->getHasForcedLine());
    GameModeWith::operatNextSpinInfo();
    DataCenter& state = *DataCenter::SharedDataCenter();
    state.addMapForMatrixPos(kBonusSymbolDir, rules().bonusDirCells());
    state.addMapForMatrixPos(kWildSymbolDir, rules().wildDirCells());
    state.addMapForMatrixPos(kBonusSymbolPos, rules().bonusCells());
    state.addMapForMatrixPos(kChangeWildPos, rules().changeWildCells());
}
