/*
 * Sets up repeatable moments of this machine for the development screens, by rigging the grid or
 * the level data and then waiting for the state to be shown.
 */
#include "themes/vodizido/VodizidoMachine.h"

#include "machine/MachineServices.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/vodizido/VodizidoGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

/// Two stacks of 9s, one of them on the middle line, which hatch.
void hatchEggs(Driver& game) {
    spinOntoDrawn(game, {"04567", "00078", "06781"});
    moments::waitForEffect(game, VodizidoRules::kEggs, kLongestSpin);
}

void winLines(Driver& game) {
    // The middle row's 6s and 7 lie above type 3, the highest that makes eggs, so the lines show
    // without a hatching.
    spinOntoDrawn(game, {"12345", "66667", "34567"});
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() == SPIN_STAGE_IDLE; }, kLongestSpin);
}

void playFreeSpin(Driver& /*game*/) {
    constexpr int kFreeSpins = 10;
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        // freeSpinWildReel() draws from this list when no big win is due, so it is replaced before
        // the spins are awarded.
        level.vecFsBigWildFullCol = {1, 0, 0, 1};
    });
    moments::awardFreeSpins(kFreeSpins);
}

} // namespace

void VodizidoMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "Vodizido");
    // Both moments use one spin: 0.4 falls before the 1.2 seconds of kHatchSeconds, and 1.6 falls
    // after it but before the lines follow at 1.7.
    add("eggs", hatchEggs, 0.4f);
    add("hatched", hatchEggs, 1.6f);
    add("win", winLines, 1.0f);
    add("free-spin", playFreeSpin, 6.5f);
}
