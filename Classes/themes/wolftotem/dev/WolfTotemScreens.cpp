// Wolf Totem's moments: its free spins' wolves, their howl and their gold.

#include "themes/wolftotem/WolfTotemMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

/// Free spins with five wolves on each.
void wolves(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 0, 0, 1}; });
    moments::enterFreeSpins(game);
}

} // namespace

void WolfTotemMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "WolfTotem", "howl", wolves, 5);
    moments::addMoment(screens, "WolfTotem", "gold", wolves, 7.5f);
}
