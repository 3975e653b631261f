// Prospector's Luck's moments, for ./dev shots: at rest, its money boxes on a win, the scatters' show, the
// round's banner and the wilds that fall as it opens.

#include "themes/ravezer/RavEzeRMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/ravezer/RavEzeRRules.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/Driver.h"

using namespace moments;

namespace {

/// Every spin drops `wilds` wilds with money boxes on the middle reel.
void dropOnMiddleReel(int wilds) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([wilds](CsvLevelsInfo& level) {
        level.vecRandomColumnProb = {1, wilds == 0 ? 1 : 0, wilds == 0 ? 0 : 1};
        level.vecRandomOneColumnProb = {1, 0, 0, 0, 1};
        level.vecRandomOneRowSymbolProb = {1, 0, 0, 0, 0};
        level.vecRandomOneRowSymbolProb[static_cast<std::size_t>(std::max(wilds, 1)) + 1] = 1;
        level.vecRandomChangeSymbolProb = {1, 0, 1};
    });
}

void atRest(Driver& /*game*/) {}

void moneyBoxes(Driver& game) {
    dropOnMiddleReel(3);
    // The lowest symbol on the bottom row, through the wilds: a small line among the boxes.
    spinOntoDrawn(game, {"01234", "01567", "88845"});
}

void scatters(Driver& game) {
    dropOnMiddleReel(0);
    spinOnto(game, {"S1234", "01S67", "0184S"}, RavEzeRRules::kScatterShow);
}

void fallingWilds(Driver& game) {
    scatters(game);
    game.wait(7);
    game.tapLabel("START");
}

} // namespace

void RavEzeRMachine::addDevScreens(ScreenTable& screens) {
    addMoment(screens, "RavEzeR", "rest", atRest, 1);
    addMoment(screens, "RavEzeR", "money-boxes", moneyBoxes, 4);
    addMoment(screens, "RavEzeR", "scatters", scatters, 1);
    addMoment(screens, "RavEzeR", "banner", scatters, 7);
    addMoment(screens, "RavEzeR", "falling-wilds", fallingWilds, 2);
}
