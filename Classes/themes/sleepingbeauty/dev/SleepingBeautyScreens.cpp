// Sleeping Rose's moments: roses, their kisses and wilds, and a free spin's big wild.

#include "themes/sleepingbeauty/SleepingBeautyMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

/// Every rose finds its kiss; in free spins one rose comes on each spin.
void rosesPaired() {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFsBonusProb = {1, 0, 1};
        level.vecRandomChangeBigPro = {1, 0, 1};
        level.vecRandomChangeSymbolProb = {1, 0, 1};
    });
}

void roses(Driver& game) {
    rosesPaired();
    moments::spinOnto(game, {"12345", "2B456", "B4567"}, EFFECT_THEME_87);
}

void rosesInFreeSpins(Driver& game) {
    rosesPaired();
    moments::enterFreeSpins(game);
}

} // namespace

void SleepingBeautyMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "SleepingBeauty", "roses", roses, 0.5f);
    moments::addMoment(screens, "SleepingBeauty", "kisses", roses, 1.4f);
    moments::addMoment(screens, "SleepingBeauty", "wilds", roses, 3.2f);
    moments::addMoment(screens, "SleepingBeauty", "free-spin-big-wild", rosesInFreeSpins, 9);
}
