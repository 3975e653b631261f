/*
 * Rigs spins so that chosen moments of Rureru's machine can be opened directly: stages of the
 * pair's set piece, the lines after it, and free spins.
 */
#include "themes/rureru/RureruMachine.h"

#include "machine/MachineServices.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/rureru/RureruGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

/// Spins onto a grid on which the rules place one pair, Romeo on reel 2, that every row's line crosses.
void placePair(Driver& game) {
    constexpr float kLongestSpin = 30;
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        // The first number is what the draw goes against and the rest weigh 0, 1, 2 and so on: {1,
        // 0, 1} gives one pair, {1, 0, 0, 1} puts Romeo on reel 2 and so Rureru on reel 1.
        level.vecPairSymbolProb = {1, 0, 1};
        level.vecSpecialShowColProb = {1, 0, 0, 1};
    });
    spinOntoDrawn(game, {"34567", "45678", "56782"});
    moments::waitForEffect(game, RureruRules::kPair, kLongestSpin);
}

} // namespace

void RureruMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "Rureru");
    add("reach", placePair, 1.0f);
    add("rising", placePair, 2.6f);
    add("big-wild", placePair, 3.6f);
    add("lines", placePair, 8.0f);
    add("free-spin", moments::enterFreeSpins, 6.5f);
}
