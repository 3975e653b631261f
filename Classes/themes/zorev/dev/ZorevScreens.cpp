#include "themes/zorev/ZorevMachine.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/zorev/ThiefGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

void waitFor(Driver& game, SymbolLinkTypeTag effect) {
    moments::waitForEffect(game, effect, kLongestSpin * 2);
}

/// Two pairs are added to a grid of plain symbols: the thieves run out and take the golds.
void steal(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecPairSymbolProb = {1, 0, 0, 1};
    });
    spinOntoDrawn(game, {"45678", "56784", "67845"});
    waitFor(game, ZorevRules::kThievesSteal);
}

/// Three scatters start the free spins; in the first, the car passes, the lasers light and four thieves drop.
void freeSpin(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecPairSymbolProb = {1, 1};
        level.vecFsPairSymbolProb = {1, 0, 0, 0, 0, 1};
    });
    spinOntoRigged(game, {"45678", "SSS78", "56784"});
    game.waitUntil([] { return gameState().freeSpin.isInFreeSpin; }, kLongestSpin * 2);
}

/// The car crosses as the first free spin turns, and the lock line's lasers light.
void policeCar(Driver& game) {
    freeSpin(game);
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() != SPIN_STAGE_IDLE; }, kLongestSpin);
}

void lock(Driver& game) {
    freeSpin(game);
    waitFor(game, ZorevRules::kLockLine);
}

} // namespace

void ZorevMachine::addDevScreens(ScreenTable& screens) {
    screens.add("zorev/steal-out", steal).onMachine("Zorev").shotAfter(0.4f);
    screens.add("zorev/steal-back", steal).onMachine("Zorev").shotAfter(2.0f);
    screens.add("zorev/police-car", policeCar).onMachine("Zorev").shotAfter(1.0f);
    screens.add("zorev/lock-line", lock).onMachine("Zorev").shotAfter(0.3f);
    screens.add("zorev/escape", lock).onMachine("Zorev").shotAfter(1.6f);
}
