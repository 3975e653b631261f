// Circus Cannon's moments, for ./dev shots: at rest, its cannon firing at a bonus symbol's cells and the
// wilds left, and a free spin's big wilds.

#include "themes/vuvizo/VuvizoMachine.h"

#include "machine/MachineServices.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/vuvizo/VuvizoRules.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/Driver.h"

using namespace moments;

namespace {

/// Every bonus symbol calls three balls, and every free spin two, onto reels 2 and 4.
void aim() {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
        level.vecRandomFSBonusChangeBigWild = {1, 0, 0, 1};
        level.vecSpecialShowColProb = {1, 0, 1, 0, 1, 0};
    });
}

void atRest(Driver& /*game*/) {}

void cannon(Driver& game) {
    aim();
    spinOnto(game, {"01234", "1B345", "23456"}, VuvizoRules::kCannon);
}

void freeSpin(Driver& game) {
    constexpr float kLongestSpin = 30;
    aim();
    enterFreeSpins(game);
    moments::waitForEffect(game, VuvizoRules::kCannon, kLongestSpin);
}

} // namespace

void VuvizoMachine::addDevScreens(ScreenTable& screens) {
    addMoment(screens, "Vuvizo", "rest", atRest, 1);
    addMoment(screens, "Vuvizo", "cannon", cannon, 2.2f);
    addMoment(screens, "Vuvizo", "wilds", cannon, 5.5f);
    addMoment(screens, "Vuvizo", "free-spin", freeSpin, 2.6f);
}
