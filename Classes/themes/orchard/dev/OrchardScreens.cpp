/*
 * Drives a running Orchard game to moments that developers want to see, and registers them by
 * name. Each driver forces its feature, through an owed big win or through free spins, then waits
 * for the matching effect of OrchardRules. The harvest drivers build on one another: start the
 * game, wait for its board, tap the apples.
 */
#include "themes/orchard/OrchardMachine.h"

#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "outcome/ProbabilityCtrl.h"
#include "tables/CsvLevelsInfo.h"
#include "themes/orchard/BonusGameOrchard.h"
#include "themes/orchard/BonusRewardOrchard.h"
#include "themes/orchard/OrchardGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

using namespace machine;

namespace {

bool waitForEffect(Driver& game, SymbolLinkTypeTag effect) {
    constexpr float kLongestRound = 120;
    return moments::waitForEffect(game, effect, kLongestRound);
}

void startJackpotGame(Driver& game) {
    // Set before the spin is asked for: OrchardRules turns an owed big win into the jackpot game
    // while it draws.
    ProbabilityCtrl::SharedProbaInfo()->setIsInBigWinCtrl(true);
    engine::post(ScreenMessage::kSpinPressed);
    waitForEffect(game, OrchardRules::kJackpotGame);
}

void enterJackpotGame(Driver& game) {
    startJackpotGame(game);
    game.waitFor<BonusGameOrchard>();
}

void pickAll(Driver& game) {
    constexpr float kIntroSeconds = 4;
    enterJackpotGame(game);
    game.wait(kIntroSeconds);
    // The number of picks is drawn, five to nine, so every apple is tapped instead of a fixed few.
    for (const BonusRewardOrchard* apple : game.findAll<BonusRewardOrchard>()) {
        game.tap(apple->worldPosition());
    }
}

void showSpecialWilds(Driver& game) {
    constexpr int kFreeSpins = 10;
    lineLogic().setFreeSpinCount(kFreeSpins);
    GameMainLayer::Instance()->initFreeSpinTime();
    waitForEffect(game, OrchardRules::kSpecialWilds);
}

} // namespace

void OrchardMachine::holdOffOwnFeatures(CsvLevelsInfo& level) {
    // Takes away the weights of the chance draw only; an owed big win still starts the game.
    level.vecRandomOneSymbolNum = {};
}

void OrchardMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "OrchardNew", "orchard");
    add("tree", startJackpotGame, 1.5f);
    add("harvest", enterJackpotGame, 1.5f);
    add("harvest-picked", pickAll, 3.5f);
    add("harvest-result", pickAll, 7);
    add("special-wilds", showSpecialWilds, 1.9f);
}
