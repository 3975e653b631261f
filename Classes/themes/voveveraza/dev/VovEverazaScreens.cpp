// Viking Axes' moments, for ./dev shots: a viking's throw, the axes in flight and landed, the reels they turn
// wild, and a free spin.

#include "themes/voveveraza/VovEverazaMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/LevelRows.h"

using namespace moments;

namespace {

/// A viking beside two wilds: two pairs are drawn, and each throws its axe.
void vikingsThrow(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandChangeToWildProb = always(0); });
    spinOnto(game, {"1B3W5", "2W4B6", "34567"}, EFFECT_THEME_48);
}

/// Free spins in which two vikings come each spin.
void vikingsInFreeSpins(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecSymbolChangeToWildProb = always(2); });
    enterFreeSpins(game);
}

} // namespace

void VovEverazaMachine::addDevScreens(ScreenTable& screens) {
    addMoment(screens, "VovEveraza", "throw", vikingsThrow, 0.5f);
    addMoment(screens, "VovEveraza", "axes-fly", vikingsThrow, 1.4f);
    addMoment(screens, "VovEveraza", "axes", vikingsThrow, 2.2f);
    addMoment(screens, "VovEveraza", "wild-reels", vikingsThrow, 3.6f);
    addMoment(screens, "VovEveraza", "free-spin", vikingsInFreeSpins, 8);
}
