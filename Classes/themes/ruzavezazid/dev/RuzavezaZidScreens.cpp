// Stone Age Giants' moments: a giant's drop and its wilds.

#include "themes/ruzavezazid/RuzavezaZidMachine.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/Driver.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

/// The first free spin lands low symbols that alternate, and two figures drop onto it: its small wins let
/// the drop be seen rather than a celebration over it.
void giants(Driver& game) {
    constexpr float kLongestSpin = 30;
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandChangeToWildProb = always(2); });
    moments::enterFreeSpins(game);
    GameMainLayer& screen = *GameMainLayer::Instance();
    game.waitUntil([&screen] { return screen.getSpinStage() != SPIN_STAGE_IDLE; }, kLongestSpin);
    rigAsDrawn({"85858", "67676", "58585", "76767"});
    moments::waitForEffect(game, EFFECT_THEME_88, kLongestSpin);
}

} // namespace

void RuzavezaZidMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "RuzavezaZid", "giant", giants, 0.3f);
    moments::addMoment(screens, "RuzavezaZid", "drop", giants, 1.2f);
    moments::addMoment(screens, "RuzavezaZid", "wilds", giants, 2.4f);
}
