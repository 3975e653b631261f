// Shark Storm's moments: the sharks and their big wilds, in the base game and in free spins.

#include "themes/voziz/VozizMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

/// Two bonus symbols, on reels 1 and 3, which call their sharks.
void sharks(Driver& game) {
    moments::spinOnto(game, {"1B345", "23456", "345B7"}, EFFECT_THEME_111);
}

/// Free spins in which the sharks leap over reels 1 and 3.
void sharkStorm(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomFSBonusChangeBigWild = {1, 0, 0, 1};
        level.vecSymbolChangeToWildProb = {1, 0, 1, 0, 1, 0};
    });
    moments::enterFreeSpins(game);
}

} // namespace

void VozizMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "Voziz", "sharks", sharks, 1.4f);
    moments::addMoment(screens, "Voziz", "big-wilds", sharks, 2.4f);
    moments::addMoment(screens, "Voziz", "free-spin", sharkStorm, 6.5f);
    moments::addMoment(screens, "Voziz", "free-spin-big-wilds", sharkStorm, 8.5f);
}
