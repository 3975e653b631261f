// Dragon Throne's moments, for ./dev shots: a special play whose figures stand through the respin, and a free
// spin.

#include "themes/zudeviviveved/ZudevivIvEvedMachine.h"

#include "engine/core/Notifications.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/Driver.h"
#include "tools/driver/LevelRows.h"

using namespace moments;

namespace {

/// A special play on reels 1 and 4, whose figures stand through the respin.
void specialPlay(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecNormalSpecialPlayProb = always(1);
        level.vecNormalWild1PosProb = always(1);
        level.vecNormalWild2PosProb = always(4);
    });
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecNormalSpecialPlayProb = always(0); });
}

} // namespace

void ZudevivIvEvedMachine::addDevScreens(ScreenTable& screens) {
    addMoment(screens, "ZudevivIvEved", "special-play", specialPlay, 4);
    addMoment(screens, "ZudevivIvEved", "respin", specialPlay, 7);
    addMoment(screens, "ZudevivIvEved", "free-spin", enterFreeSpins, 8);
}
