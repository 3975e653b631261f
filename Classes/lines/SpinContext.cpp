/*
 * Passes each question about the current spin straight to the `DataCenter` or `Config` singleton
 * and keeps nothing itself, so an answer holds only for the moment of the call.
 */
#include "lines/SpinContext.h"

#include "lines/Lists.h"
#include "state/Config.h"
#include "state/DataCenter.h"

namespace spin {

const std::string& levelKey() {
    return DataCenter::SharedDataCenter()->getcurrLevelCvsName();
}

TYPE_SLOT_GAME_MODE slotMode() {
    return Config::SharedConfig()->getSlotMode();
}

bool modeIn(std::initializer_list<TYPE_SLOT_GAME_MODE> modes) {
    return lists::contains(modes, slotMode());
}

bool hasOwnRules() {
    return Config::SharedConfig()->getCurrModeIsNewLevelMode();
}

int symbolTypeCount() {
    return Config::SharedConfig()->getSymbolTypeNum();
}

// Reads a flag of its own, apart from the mode that `isFreeSpin` compares, so neither can stand in
// for the other.
bool inFreeSpins() {
    return DataCenter::SharedDataCenter()->freeSpin.isInFreeSpin;
}

bool isFreeSpin() {
    return DataCenter::SharedDataCenter()->getCurrSpinMode() == SPIN_MODE::Free;
}

int rewardSpinsLeft() {
    return DataCenter::SharedDataCenter()->getRewardAutoSpinNum();
}

void publish(const char* key, const std::vector<MatrixPos>& cells) {
    DataCenter::SharedDataCenter()->addMapForMatrixPos(key, cells);
}

// The list is the caller's own: changing it leaves the stored cells alone.
std::vector<MatrixPos> published(const char* key) {
    return DataCenter::SharedDataCenter()->findMatrixPosVecForKey(key);
}

} // namespace spin
