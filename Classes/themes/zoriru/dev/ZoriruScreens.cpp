/*
 * Drives the Zoriru machine to chosen moments for the development screens. The helpers build on
 * each other: openRoulette rigs a spin with three scatters, turnRoulette taps the layer it opens,
 * symbolShown waits out the turn, and fixedUnits goes on into the free spins. A change of timing
 * in one therefore shifts those after it.
 */
#include "themes/zoriru/ZoriruMachine.h"

#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/zoriru/ZoriruChoiceLayer.h"
#include "themes/zoriru/ZoriruGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

void winLine(Driver& game) {
    spinOntoRigged(game, {"01234", "88834", "01234"});
}

/// Three scatters win free spins: the roulette opens on the fourth best symbol.
void openRoulette(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        // The first number is the total and the rest are weights, so with a total of 1 the only
        // weight above zero, the fourth, is drawn every time.
        level.vecRandomChoiceSymbolProb = {1, 0, 0, 0, 1};
    });
    spinOntoRigged(game, {"01234", "SSS34", "01234"});
    game.waitFor<ZoriruChoiceLayer>(kLongestSpin);
}

void turnRoulette(Driver& game) {
    openRoulette(game);
    game.wait(1);
    game.tap(engine::screenCenter());
}

void symbolShown(Driver& game) {
    turnRoulette(game);
    game.wait(ZoriruChoiceLayer::kTurn + 1.5f);
}

/// The free spins after the roulette, with units over the cells that fixed.
void fixedUnits(Driver& game) {
    symbolShown(game);
    game.waitUntil([&game] { return game.find<ZoriruChoiceLayer>() == nullptr; }, kLongestSpin);
    game.waitUntil([] { return isFreeSpinning() && lineLogic().getFreeSpinCount() > 0; }, kLongestSpin);
    game.wait(4);
    // The roulette lays the first unit itself, so only a count above 1 shows that a free spin has
    // fixed more cells.
    game.waitUntil(
        [] { return dynamic_cast<ZoriruGameLayer&>(*GameMainLayer::Instance()).fixUnitCount() > 1; },
        kLongestSpin);
}

} // namespace

void ZoriruMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "Zoriru");
    add(
        "rest", [](Driver& /*game*/) {}, 1);
    add("win", winLine, 4);
    add("roulette", openRoulette, 0.6f);
    add("roulette-turns", turnRoulette, 2);
    add("symbol-shown", symbolShown, 0.5f);
    add("fixed-units", fixedUnits, 0.5f);
}
