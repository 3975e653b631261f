// Lucky Dice's moments for ./dev open and ./dev shots.

#include "themes/retired/zarer/ZarerMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/zarer/GameModeZarer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

void rollDice(Driver& game) {
    ::moments::spinOnto(game, {"01234", "5B678", "01234"}, ZarerRules::kDice);
}

/// Free spins whose every spin turns its middle reel into a big wild.
void playWildReels(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFsBonusProb = {1, 0, 1};
        level.vecRandomChangeBigPro = {1, 0, 0, 1, 0, 0};
    });
    ::moments::enterFreeSpins(game);
}

} // namespace

void ZarerMachine::addDevScreens(ScreenTable& screens) {
    screens.add("zarer/dice", rollDice).onMachine("Zarer").shotAfter(2.2f);
    screens.add("zarer/wild-reel", playWildReels).onMachine("Zarer").shotAfter(7.5f);
}
