/*
 * Registers the developer screens that bring the Zevo machine to set moments: at rest, the
 * tractors, and the roulette opened, turning and finished. Each entry pairs a driving function
 * with the delay before its shot. The two tractor entries run the same function and differ only in
 * that delay.
 */
#include "themes/zevo/ZevoMachine.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "tables/CsvUtil.h"
#include "themes/zevo/BonusZevoGame.h"
#include "themes/zevo/ZevoRules.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/BonusGameOpening.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

namespace {

/// Spins onto a grid with three tractors, each turning three cells of its row wild, up to their run.
void driveTractors(Driver& game) {
    constexpr float kLongestSpin = 30;
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        // The first number is no weight. Of the four after it only the last is non-zero, at index
        // 3, so each moving row draws three wilds.
        level.vecRandChangeToWildProb = {10, 0, 0, 0, 10};
    });
    // One B in each string makes three bonus symbols, enough to move all three rows.
    spinOntoDrawn(game, {"0B234", "12B40", "2340B"});
    moments::waitForEffect(game, ZevoRules::kMoveRows, kLongestSpin);
}

void openRoulette(Driver& game) {
    moments::openBonusGame(game, BonusZevoGame::scene());
}

/// The roulette spun by its button until the result shows.
void spinRoulette(Driver& game, bool toTheEnd) {
    constexpr float kLongestRound = 90;
    openRoulette(game);
    game.wait(1);
    game.tapMember("menuItem");
    // Leaving straight after the tap lets the shot catch the wheel while it turns.
    if (!toTheEnd) {
        return;
    }
    // The condition also plays the round: it taps SPIN whenever that label shows, and the wait
    // ends once COLLECT does.
    game.waitUntil(
        [&] {
            if (game.shows("SPIN")) {
                game.tapLabel("SPIN");
            }
            return game.shows("COLLECT");
        },
        kLongestRound);
}

} // namespace

void ZevoMachine::addDevScreens(ScreenTable& screens) {
    screens.add("zevo/rest", [](Driver& game) { game.wait(1); }).onMachine("Zevo").shotAfter(0.5f);
    screens.add("zevo/tractors", driveTractors).onMachine("Zevo").shotAfter(4);
    screens.add("zevo/wilds", driveTractors).onMachine("Zevo").shotAfter(7);
    screens.add("zevo/roulette", openRoulette).onMachine("Zevo").shotAfter(1);
    screens.add("zevo/roulette-turning", [](Driver& game) { spinRoulette(game, false); })
        .onMachine("Zevo")
        .shotAfter(3.5f);
    screens.add("zevo/roulette-result", [](Driver& game) { spinRoulette(game, true); })
        .onMachine("Zevo")
        .shotAfter(1);
}
