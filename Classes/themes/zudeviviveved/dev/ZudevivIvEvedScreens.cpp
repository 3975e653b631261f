// Dragon Throne's moments, for ./dev shots: a special play whose figures stand through the respin, and a free
// spin.

#include "themes/zudeviviveved/ZudevivIvEvedMachine.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SpinState.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/Driver.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/RiggedSpin.h"

using namespace moments;

namespace {

constexpr float kLongestSpin = 30;

/// A special play on reels 1 and 4, whose figures stand through the respin. Its spin lands a small win beside
/// them: as drawn, the other reels could win a big win, whose popup stood over the figures.
void specialPlay(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecNormalSpecialPlayProb = always(1);
        level.vecNormalWild1PosProb = always(1);
        level.vecNormalWild2PosProb = always(4);
    });
    spinOntoDrawn(game, smallWinOnFirstLine());
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecNormalSpecialPlayProb = always(0); });
}

/// The special play's respin, its reels turning beside the figures that stand.
void respin(Driver& game) {
    specialPlay(game);
    const auto screen = [] { return GameMainLayer::Instance(); };
    game.waitUntil([&] { return screen() && screen()->spinState().m_bRewardSpinMode; }, kLongestSpin);
    game.waitUntil([&] { return screen() && screen()->getSpinStage() == SPIN_STAGE_RUNNING; }, kLongestSpin);
}

} // namespace

void ZudevivIvEvedMachine::addDevScreens(ScreenTable& screens) {
    addMoment(screens, "ZudevivIvEved", "special-play", specialPlay, 4);
    addMoment(screens, "ZudevivIvEved", "respin", respin, 0.5f);
    addMoment(screens, "ZudevivIvEved", "free-spin", enterFreeSpins, 8);
}
