/*
 * Clears the last spin's pairs before the base class works out the next spin, then stores the new
 * pairs for readers.
 */
#include "themes/rureru/GameModeRureru.h"

#include "state/DataCenter.h"

void GameModeRureru::operatNextSpinInfo() {
    DataCenter& game = *DataCenter::SharedDataCenter();
    game.erasePairInfoVec(kPairList);
    GameModeWith::operatNextSpinInfo();
    game.addPairInfoForIntVec(kPairList, rules().pairs());
}

std::vector<ChangeWildPair> GameModeRureru::pairsInPlay() {
    return DataCenter::SharedDataCenter()->findPairInfoVecForKey(kPairList);
}
