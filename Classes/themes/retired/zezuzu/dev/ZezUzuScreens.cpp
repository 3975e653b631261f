// Frost Peaks's moments for ./dev open and ./dev shots.

#include "themes/retired/zezuzu/ZezUzuMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/zezuzu/ZezUzuGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

// The freeze effect is queued only by a stop that wins, and the third row opens with three 8s.
void freezeCells(Driver& game) {
    ::moments::spinOnto(game, {"01234", "56780", "88834", "12345"}, ZezUzuRules::kFreeze);
}

void bonusReel(Driver& game) {
    // The level is edited before the spin, because the draw reads these weights. Behind the first
    // entry they go by reel, 0 0 1 0 0, so the bonus that lands on reel 1 can move only to reel 2.
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecSymbolShowCol = {1, 0, 0, 1, 0, 0}; });
    ::moments::spinOnto(game, {"01234", "5B780", "12345", "23456"}, ZezUzuRules::kBigWildReel);
}

} // namespace

void ZezUzuMachine::addDevScreens(ScreenTable& screens) {
    screens.add("zezuzu/freeze", freezeCells).onMachine("ZezUzu").shotAfter(1.2f);
    // The same spin as the freeze, shot at 4.5 instead of 1.2, so that the picture shows what
    // follows the freeze.
    screens.add("zezuzu/respin", freezeCells).onMachine("ZezUzu").shotAfter(4.5f);
    screens.add("zezuzu/big-wild", bonusReel).onMachine("ZezUzu").shotAfter(2.6f);
}
