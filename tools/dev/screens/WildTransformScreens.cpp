// The moments of the first set of wild-transform machines, for ./dev shots: Crow's Harvest at rest, its
// centre's wild as it spreads, and the crow's big wild in flight and landed; Circus Cannon at rest, its
// cannon firing at a bonus symbol's cells and the wilds left, and a free spin's big wilds; Sleuth's Lens at
// rest, its magnifier laid on a bonus symbol, searching its window, and the wilds it found.

#include "machine/MachineServices.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/vuvizo/VuvizoRules.h"
#include "themes/zazaro/ZazaroRules.h"
#include "themes/zizo/ZizoRules.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/RiggedSpin.h"

#include <string>

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

/// Spins onto the grid and has the machine's rules rewrite it as a drawn one, up to the spin's first effect
/// of the machine's own.
void spinOnto(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect) {
    spinOntoDrawn(game, grid);
    game.waitUntil([=] { return lineLogic().getNowPlayEffectType() == effect; }, kLongestSpin);
}

void atRest(Driver& /*game*/) {}

void zizoSpread(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecSymbolChangeToWildProb = {1, 0, 1};
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 0, 1};
    });
    spinOnto(game, {"01234", "12345", "23456"}, ZizoRules::kSpread);
}

void zizoCrow(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecSymbolChangeToWildProb = {1, 1};
        level.vecRandomChangeBigPro = {1, 0, 0, 0, 1, 0};
    });
    spinOnto(game, {"01234", "12345", "23456"}, ZizoRules::kBigWild);
}

/// Every bonus symbol calls three balls, and every free spin two, onto reels 2 and 4.
void vuvizoAims() {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
        level.vecRandomFSBonusChangeBigWild = {1, 0, 0, 1};
        level.vecSpecialShowColProb = {1, 0, 1, 0, 1, 0};
    });
}

void vuvizoCannon(Driver& game) {
    vuvizoAims();
    spinOnto(game, {"01234", "1B345", "23456"}, VuvizoRules::kCannon);
}

void vuvizoFreeSpin(Driver& game) {
    vuvizoAims();
    constexpr int kFreeSpins = 10;
    lineLogic().setFreeSpinCount(kFreeSpins);
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
    game.waitUntil([] { return lineLogic().getNowPlayEffectType() == VuvizoRules::kCannon; }, kLongestSpin);
}

void zazaroSearch(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecSymbolChangeWildProb = {1, 0, 0, 0, 1};
    });
    spinOnto(game, {"01234", "12B45", "23456"}, ZazaroRules::kMagnifier);
}

} // namespace

void addWildTransformScreens(ScreenTable& screens) {
    const auto zizo = [&screens](const std::string& name, void (*open)(Driver&), float seconds) {
        screens.add("zizo/" + name, open).onMachine("Zizo").shotAfter(seconds);
    };
    zizo("rest", atRest, 1);
    zizo("centre-wild", zizoSpread, 0.6f);
    zizo("spread", zizoSpread, 2.4f);
    zizo("crow", zizoCrow, 1.2f);
    zizo("big-wild", zizoCrow, 3.2f);
    const auto vuvizo = [&screens](const std::string& name, void (*open)(Driver&), float seconds) {
        screens.add("vuvizo/" + name, open).onMachine("Vuvizo").shotAfter(seconds);
    };
    vuvizo("rest", atRest, 1);
    vuvizo("cannon", vuvizoCannon, 2.2f);
    vuvizo("wilds", vuvizoCannon, 5.5f);
    vuvizo("free-spin", vuvizoFreeSpin, 2.6f);
    const auto zazaro = [&screens](const std::string& name, void (*open)(Driver&), float seconds) {
        screens.add("zazaro/" + name, open).onMachine("Zazaro").shotAfter(seconds);
    };
    zazaro("rest", atRest, 1);
    zazaro("magnifier", zazaroSearch, 1);
    zazaro("search", zazaroSearch, 3.6f);
    zazaro("wilds", zazaroSearch, 5.2f);
}
