// Bamboo Panda Grove's moments for ./dev open and ./dev shots.

#include "themes/retired/ruzovide/RuzovIdeMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/ruzovide/GameModeRuzovIde.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

void gatherWilds(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        // Of the entries after the leading 1 only the last has weight, which fixes the draw. It
        // must be set before the spin is made.
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
    });
    ::moments::spinOnto(game, {"11234", "5B678", "31234"}, RuzovIdeRules::kChangeToWild);
}

/// Free spins whose every spin turns two reels into tall wilds.
void standTallWilds(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        // A 1 on the last entry alone makes tall wilds certain, and the next line settles their
        // number the same way.
        level.vecRandomOneBoolTag = {1, 0, 1};
        level.vecRandomChangeBigPro = {1, 0, 0, 1};
    });
    ::moments::enterFreeSpins(game);
}

} // namespace

void RuzovIdeMachine::addDevScreens(ScreenTable& screens) {
    screens.add("ruzovide/gather", gatherWilds).onMachine("RuzovIde").shotAfter(0.5f);
    // Same setup as the entry above, caught at 1.8 seconds instead of 0.5 to show the wilds rather
    // than the gathering.
    screens.add("ruzovide/wilds", gatherWilds).onMachine("RuzovIde").shotAfter(1.8f);
    screens.add("ruzovide/tall-wilds", standTallWilds).onMachine("RuzovIde").shotAfter(7);
}
