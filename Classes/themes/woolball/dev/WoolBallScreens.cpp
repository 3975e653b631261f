// Wool Ball Kittens' moments: its free spins' balls and their copies.

#include "themes/woolball/WoolBallMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/LevelRows.h"

namespace {

/// Free spins in which every spin draws two balls.
void woolBalls(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandChangeToWildProb = always(2); });
    moments::enterFreeSpins(game);
}

} // namespace

void WoolBallMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "WoolBall", "balls", woolBalls, 8);
    moments::addMoment(screens, "WoolBall", "copies", woolBalls, 10.5f);
}
