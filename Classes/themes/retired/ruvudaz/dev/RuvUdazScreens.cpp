// Fire & Ice Wolf's moments for ./dev open and ./dev shots.

#include "themes/retired/ruvudaz/RuvUdazMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/ruvudaz/GameModeRuvUdaz.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

namespace {

// Neither outer reel is full of 0s or 1s, so no period starts and the lines show alone.
void winRuvUdaz(Driver& game) {
    spinOntoDrawn(game, {"234567", "222456", "345678"});
}

// The first reel is three 0s, the fire symbol, and the 3 in the middle row of the second reel is
// the one cell that burns.
void burnFirstReel(Driver& game) {
    ::moments::spinOnto(game, {"078782", "037742", "072782"}, RuvUdazRules::kBigSymbol);
}

// The last reel is three 1s, the ice symbol, and four 3s freeze, two on the second reel and two on
// the third.
void freezeLastReel(Driver& game) {
    ::moments::spinOnto(game, {"734561", "233461", "783461"}, RuvUdazRules::kBigSymbol);
}

/// Free spins that hold the last reel, which freezes.
void holdIceColumn(Driver& game) {
    // Edited before the round begins, because each free spin's draw reads this row; only the last
    // reel has a weight.
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecFsBigWildFullCol = {1, 0, 0, 0, 0, 0, 1}; });
    ::moments::enterFreeSpins(game);
}

} // namespace

void RuvUdazMachine::addDevScreens(ScreenTable& screens) {
    screens.add("ruvudaz/rest").onMachine("RuvUdaz").shotAfter(1);
    screens.add("ruvudaz/win", winRuvUdaz).onMachine("RuvUdaz").shotAfter(3.5f);
    screens.add("ruvudaz/fire", burnFirstReel).onMachine("RuvUdaz").shotAfter(0.8f);
    screens.add("ruvudaz/ice", freezeLastReel).onMachine("RuvUdaz").shotAfter(0.8f);
    screens.add("ruvudaz/held-column", holdIceColumn).onMachine("RuvUdaz").shotAfter(7);
}
