// High Roller Wilds's moments for ./dev open and ./dev shots.

#include "themes/retired/zuza/ZuzaMachine.h"
#include "tools/dev/screens/ThemeMoments.h"

#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/zuza/ZuzaBonusGame.h"
#include "themes/retired/zuza/ZuzaGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

void openZuzaBonus(Driver& game) {
    engine::director().pushScene(ZuzaBonusGame::scene());
    game.step();
}

/// Free spins whose every wild draws x3.
void multiplyWilds(Driver& game) {
    // After the first entry the only weight that is not zero is the last, at index 3 counted from
    // 0, which is the x3 each wild draws.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneSymbolRase = {1, 0, 0, 0, 1};
    });
    ::moments::enterFreeSpins(game);
    // The grid is rigged only once the spin stage has left idle, when a spin is under way.
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() != SPIN_STAGE_IDLE; }, kLongestSpin);
    // The first string holds two wilds. Without a wild the rules would not add the effect that is
    // waited for next.
    rigAsDrawn({"0W0W0", "12345", "23456"});
    ::moments::waitForEffect(game, ZuzaRules::kWildMultipliers, kLongestSpin);
}

} // namespace

void ZuzaMachine::addDevScreens(ScreenTable& screens) {
    // 3.6 outlasts ZuzaBonusGame::kDrawSeconds, which is 3, so the shot comes after the first
    // draw's flashing.
    screens.add("zuza/bonus-offer", openZuzaBonus).onMachine("Zuza").shotAfter(3.6f);
    screens.add("zuza/multipliers", multiplyWilds).onMachine("Zuza").shotAfter(0.8f);
}
