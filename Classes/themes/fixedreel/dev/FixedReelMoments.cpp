#include "themes/fixedreel/dev/FixedReelMoments.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace fixedreel::moments {

void atRest(Driver& /*game*/) {}

void winLine(Driver& game) {
    spinOntoDrawn(game, {"01234", "88834", "01234"});
}

void throwCoins(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
    });
    spinOntoDrawn(game, {"01234", "5B678", "01234"});
}

void playFreeSpins(Driver& /*game*/) {
    constexpr int kFreeSpins = 10;
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
    });
    lineLogic().setFreeSpinCount(kFreeSpins);
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
}

} // namespace fixedreel::moments
