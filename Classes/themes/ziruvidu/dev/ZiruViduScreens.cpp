// Thunder Drake's moments: a bonus symbol's drake and the big wilds it leaves.

#include "themes/ziruvidu/ZiruViduMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

/// A bonus symbol whose drake turns the first and the last reel into big wilds.
void drakes(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecSymbolChangeToWildProb = {1, 0, 0, 0, 1};
    });
    moments::spinOnto(game, {"12345", "23B56", "34567"}, EFFECT_THEME_87);
}

} // namespace

void ZiruViduMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "ZiruVidu", "bonus", drakes, 0.3f);
    moments::addMoment(screens, "ZiruVidu", "big-wilds", drakes, 1.5f);
}
