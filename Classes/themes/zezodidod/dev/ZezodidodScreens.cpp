// Midnight Claw's moments: a paw print's claw, the wolf and its scratches, and a free spin.

#include "themes/zezodidod/ZezodidodMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

/// A paw print that moves to the middle reel, which turns wild with two cells beside it.
void claws(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFreespinChangeSpecialBigwild = {1, 0, 0, 1, 0, 0};
        level.vecSymbolChangeToWildProb = {1, 0, 0, 1};
    });
    moments::spinOnto(game, {"1B345", "23456", "34567"}, EFFECT_THEME_43);
}

} // namespace

void ZezodidodMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "Zezodidod", "claw", claws, 0.7f);
    moments::addMoment(screens, "Zezodidod", "wolf", claws, 2.5f);
    moments::addMoment(screens, "Zezodidod", "scratches", claws, 5);
    moments::addMoment(screens, "Zezodidod", "free-spin", moments::enterFreeSpins, 8);
}
