// Stone Gaze's moments for ./dev open and ./dev shots.

#include "themes/retired/duvuzi/DuvuziMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/duvuzi/GameModeDuvuzi.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

void stoneReels(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 1};
    });
    ::moments::spinOnto(game, {"01234", "5B678", "01234"}, DuvuziRules::kBigWilds);
}

/// Free spins that hold the fourth reel and show two statues a spin.
void holdColumn(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 0, 1, 0};
        level.vecRandomChangeSymbolProb = {1, 0, 0, 1};
    });
    ::moments::enterFreeSpins(game);
}

} // namespace

void DuvuziMachine::addDevScreens(ScreenTable& screens) {
    screens.add("duvuzi/stone", stoneReels).onMachine("Duvuzi").shotAfter(0.5f);
    screens.add("duvuzi/big-wilds", stoneReels).onMachine("Duvuzi").shotAfter(1.2f);
    screens.add("duvuzi/held-column", holdColumn).onMachine("Duvuzi").shotAfter(7);
}
