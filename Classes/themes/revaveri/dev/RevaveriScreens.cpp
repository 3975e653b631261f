/*
 * Registers five pictured moments of the machine, each a driver function paired with a number.
 * Both drivers first edit the level's chance rows, then start play and wait until the wanted
 * effect is reached, so the state they leave is the one the moment shows. Moments that share a
 * driver differ only in that number.
 */
#include "themes/revaveri/RevaveriMachine.h"

#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "outcome/ProbabilityCtrl.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/revaveri/RevaveriGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

// Big-symbol data is cleared on every reel before the grid goes in, so none is left over from the
// draw to lie across the rigged cells.
void rigDrawn(const RiggedGrid& grid) {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        ProbabilityCtrl::SharedProbaInfo()->setBigSymLocalDataNull(reel);
    }
    rigAsDrawn(grid);
}

/// Reel 2 stamped wild on a grid that it does not make pay, so that the respins follow.
void stampReel(Driver& game) {
    // In each chance row written here the first entry equals the sum of the rest, and a single 1
    // follows it: {1, 0, 0, 1} is 0 + 0 + 1.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFsBonusProb = {1, 0, 1};
        level.vecSymbolChangeToWildProb = {1, 0, 0, 1};
    });
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    // The first two columns hold 0, 1, 2 and 5, 6, 7, with no symbol in common, so a wild third
    // column completes no line from the left.
    rigDrawn({"05312", "16423", "27534"});
    // Changed only after the press and the rigged grid, so that later spins read the other
    // outcome.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFsBonusProb = {1, 1, 0};
    });
    moments::waitForEffect(game, RevaveriRules::kRespin, kLongestSpin);
}

void playFreeSpin(Driver& game) {
    constexpr int kFreeSpins = 10;
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 0, 1};
        level.vecSymbolFSChangeToWildProb = {1, 0, 0, 0, 0, 1};
    });
    moments::awardFreeSpins(kFreeSpins);
    moments::waitForEffect(game, RevaveriRules::kIce, kLongestSpin);
}

} // namespace

void RevaveriMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "Revaveri");
    add("stamp", stampReel, 0.3f);
    add("stamp-shake", stampReel, 1.9f);
    add("respin", stampReel, 3.5f);
    add("ice", playFreeSpin, 0.3f);
    add("ice-broken", playFreeSpin, 1.6f);
}
