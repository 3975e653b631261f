// Stripe Sprint's moments for ./dev open and ./dev shots.

#include "themes/retired/varozavo/VarozavoMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/varozavo/VarozavoGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

void runTiger(Driver& game) {
    ::moments::spinOnto(game, {"01234", "567B8", "12345"}, VarozavoRules::kTigerRun);
}

/// Free spins whose every spin places a pair on the second and third reels.
void placePairs(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 0, 1};
        level.vecSymbolShowCol = {1, 0, 1, 0, 0, 0};
    });
    ::moments::enterFreeSpins(game);
}

} // namespace

void VarozavoMachine::addDevScreens(ScreenTable& screens) {
    screens.add("varozavo/run", runTiger).onMachine("Varozavo").shotAfter(1);
    screens.add("varozavo/wilds", runTiger).onMachine("Varozavo").shotAfter(2.6f);
    screens.add("varozavo/big-wild", placePairs).onMachine("Varozavo").shotAfter(7);
}
