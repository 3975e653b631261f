// The moments of the machines that drop or turn wilds onto their reels, for ./dev shots: Prospector's Luck at
// rest, its money boxes on a win, the scatters' show, the round's banner and the wilds that fall as it opens;
// Butterfly Meadow at rest, a pair, and a free spin with its big wild.

#include "machine/MachineServices.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/ravezer/RavEzeRRules.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/RiggedSpin.h"

#include <string>

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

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
    spinOntoDrawn(game, {"S1234", "01S67", "0184S"});
    game.waitUntil([] { return lineLogic().getNowPlayEffectType() == RavEzeRRules::kScatterShow; },
                   kLongestSpin);
}

void fallingWilds(Driver& game) {
    scatters(game);
    game.wait(7);
    game.tapLabel("START");
}

void duzadoPair(Driver& game) {
    spinOntoDrawn(game, {"34567", "45678", "10234"});
}

void duzadoFreeSpins(Driver& /*game*/) {
    constexpr int kFreeSpins = 10;
    lineLogic().setFreeSpinCount(kFreeSpins);
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
}

} // namespace

void addWildDropScreens(ScreenTable& screens) {
    const auto add = [&screens](const std::string& name, void (*open)(Driver&), float seconds) {
        screens.add("ravezer/" + name, open).onMachine("RavEzeR").shotAfter(seconds);
    };
    add("rest", atRest, 1);
    add("money-boxes", moneyBoxes, 4);
    add("scatters", scatters, 1);
    add("banner", scatters, 7);
    add("falling-wilds", fallingWilds, 2);
    screens.add("duzado/rest", atRest).onMachine("Duzado").shotAfter(1);
    screens.add("duzado/pair", duzadoPair).onMachine("Duzado").shotAfter(2);
    screens.add("duzado/free-spin", duzadoFreeSpins).onMachine("Duzado").shotAfter(8);
}
