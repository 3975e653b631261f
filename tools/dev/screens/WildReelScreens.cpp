// The moments of the machines whose features turn whole reels wild, for ./dev shots: Reaper's Night's strike
// in free spins, Viking Axes' throw and Dragon Throne's figures.

#include "engine/core/Notifications.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/Driver.h"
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

void addWildReelScreens(ScreenTable& screens) {
    addMoment(screens, "Vuruv", "reaper-grows", reaperStrikes, 5.6f);
    addMoment(screens, "Vuruv", "big-wild", reaperStrikes, 8.2f);
    addMoment(screens, "Vuruv", "fire", reaperStrikes, 9.2f);
    addMoment(screens, "Vuruv", "wilds", reaperStrikes, 11);
    addMoment(screens, "VovEveraza", "throw", vikingsThrow, 0.5f);
    addMoment(screens, "VovEveraza", "axes-fly", vikingsThrow, 1.4f);
    addMoment(screens, "VovEveraza", "axes", vikingsThrow, 2.2f);
    addMoment(screens, "VovEveraza", "wild-reels", vikingsThrow, 3.6f);
    addMoment(screens, "VovEveraza", "free-spin", vikingsInFreeSpins, 8);
    addMoment(screens, "ZudevivIvEved", "special-play", specialPlay, 4);
    addMoment(screens, "ZudevivIvEved", "respin", specialPlay, 7);
    addMoment(screens, "ZudevivIvEved", "free-spin", enterFreeSpins, 8);
}
