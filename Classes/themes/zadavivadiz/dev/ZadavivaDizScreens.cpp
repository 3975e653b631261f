// Werewolf Moon's moments: the moon and its werewolves.

#include "themes/zadavivadiz/ZadavivaDizMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

void werewolves(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        // The first number is the total and the whole weight lies on the last entry, so the draw
        // of the number of men has only one possible result.
        level.vecRandChangeToWildProb = {1, 0, 0, 1};
    });
    moments::spinOnto(game, {"12345", "2B456", "34567"}, EFFECT_WILD_CHANGE_TO_BIGWILD);
}

} // namespace

// Both moments run the same spin and differ only in their name and last argument.
void ZadavivaDizMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "ZadavivaDiz", "moon", werewolves, 1);
    moments::addMoment(screens, "ZadavivaDiz", "werewolves", werewolves, 4);
}
