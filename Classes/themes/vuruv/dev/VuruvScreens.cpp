// Reaper's Night's moments, for ./dev shots: the reaper's strike in free spins, its big-wild reel, the fire
// and the wilds it leaves.

#include "themes/vuruv/VuruvMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/LevelRows.h"

using namespace moments;

namespace {

/// Free spins in which the reaper strikes every spin: one big-wild reel and three further wilds.
void reaperStrikes(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFreespinChangeSpecialBigwild = always(1);
        level.vecSymbolChangeToWildProb = always(3);
    });
    enterFreeSpins(game);
}

} // namespace

void VuruvMachine::addDevScreens(ScreenTable& screens) {
    addMoment(screens, "Vuruv", "reaper-grows", reaperStrikes, 5.6f);
    addMoment(screens, "Vuruv", "big-wild", reaperStrikes, 8.2f);
    addMoment(screens, "Vuruv", "fire", reaperStrikes, 9.2f);
    addMoment(screens, "Vuruv", "wilds", reaperStrikes, 11);
}
