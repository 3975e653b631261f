// Totem Drums' moments: its multiplied wilds, and its free spins' drum column.

#include "themes/doruzodorudi/DoruZodorUdiMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

void multipliedWilds(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneSymbolRase = {1, 0, 0, 0, 1};
    });
    moments::spinOnto(game, {"0W045", "34567", "345W7"}, EFFECT_THEME_87);
}

/// Free spins whose wild reel is the middle one.
void drumColumn(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecFsBigWildFullCol = {1, 0, 0, 1, 0, 0}; });
    moments::enterFreeSpins(game);
}

} // namespace

void DoruZodorUdiMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "DoruZodorUdi", "wilds", multipliedWilds, 0.8f);
    moments::addMoment(screens, "DoruZodorUdi", "free-spin", drumColumn, 5);
    moments::addMoment(screens, "DoruZodorUdi", "free-spin-lines", drumColumn, 6);
}
