#include "themes/dodozader/DodozadERMachine.h"

#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/dodozader/BonusGameDodozadER.h"
#include "themes/dodozader/BonusRewardDodozadER.h"
#include "themes/dodozader/DodozadERRules.h"
#include "themes/dodozader/GameModeDodozadER.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/BonusGameOpening.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/dev/screens/TournamentMachine.h"
#include "tools/driver/LevelRows.h"

#include <algorithm>

using namespace machine;

namespace {

/// A paid spin whose draw lands this many fairy stars (five or more chain, each past the fifth adding five
/// free spins to the chain's) and slippers.
void spinWith(Driver& game, int stars, int slippers) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([=](CsvLevelsInfo& level) {
        level.vecRandomSpecialSymbolProb = always(stars);
        level.vecRandomChangeSymbolProb = always(std::max(0, stars - DodozadERRules::kChain));
        level.vecRandomOneBoolTag = {1, 1, 1};
        level.vecRandomInrsSpecialSymbolProb = always(slippers);
    });
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
}

/// From the spin that wins a round to its banner standing open.
constexpr float kBannerShows = 11.5f;

void fillPath(int steps) {
    settings().setInt(GameModeDodozadER::kStepsKey, steps);
    settings().setInt64(GameModeDodozadER::kMoneyKey, 2'000'000);
}

void openBonus(Driver& game) {
    fillPath(GameModeDodozadER::kPathSteps);
    moments::openBonusGame(game, BonusGameDodozadER::scene());
}

/// The pick, each item tapped as soon as it may be, until the result shows.
void pickAll(Driver& game) {
    constexpr float kLongestGame = 60;
    openBonus(game);
    game.waitUntil(
        [&] {
            if (auto* board = game.find<BonusGameDodozadER>()) {
                for (BonusRewardDodozadER* item : board->items()) {
                    if (item->getCantouch() && item->getIsClick()) {
                        game.tap(item->worldPosition());
                        break;
                    }
                }
            }
            return game.find<BonusGameOverDodozadER>() != nullptr;
        },
        kLongestGame);
}

} // namespace

void DodozadERMachine::addDevScreens(ScreenTable& screens) {
    // Its collect bar stands close under the bar on a wide window, where a completed challenge's toast drops.
    moments::addTaskToastOn(screens, "DodozadER");
    // The small win that every machine shows, on a spin that draws no fairy star or slipper: its grid, laid
    // over the drawn one, would leave the slippers that were drawn to be collected from cells that show none.
    screens.reopen("machine/DodozadER/win", [](Driver& game) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomSpecialSymbolProb = always(0);
            level.vecRandomInrsSpecialSymbolProb = always(0);
        });
        moments::spinToAWin(game);
    });
    // Ten free spins as the machine wins them, by the six fairy stars that open a round: its banner is the
    // round's first, which the spin that wins them asks for. Opened without that spin, the screen took the
    // award for more spins in a running round, said MORE FREE SPINS and never started the round.
    constexpr int kStarsForTenSpins = 6;
    if (Screen* freeSpins = screens.reopen("machine/DodozadER/free-spins",
                                           [](Driver& game) { spinWith(game, kStarsForTenSpins, 0); })) {
        freeSpins->shotAfter(kBannerShows);
    }
    const moments::MachineMoments add(screens, "DodozadER");
    add(
        "rest", [](Driver& /*game*/) { fillPath(120); }, 1);
    add(
        "slippers", [](Driver& game) { spinWith(game, 2, 4); }, 3.2f);
    add(
        "collect-walk", [](Driver& game) { spinWith(game, 2, 4); }, 4.6f);
    add(
        "castle-walk",
        [](Driver& game) {
            fillPath(GameModeDodozadER::kPathSteps - 2);
            spinWith(game, 0, 3);
        },
        6.5f);
    add(
        "trigger", [](Driver& game) { spinWith(game, 5, 0); }, 3.5f);
    add(
        "wand-wilds", [](Driver& game) { spinWith(game, 5, 0); }, 9.2f);
    add(
        "banner", [](Driver& game) { spinWith(game, 5, 0); }, kBannerShows);
    add("pick", openBonus, 2);
    add(
        "pick-revealed",
        [](Driver& game) {
            openBonus(game);
            game.wait(BonusGameDodozadER::kTouchableAfter + 0.1f);
            game.tap(game.find<BonusGameDodozadER>()->items().front()->worldPosition());
        },
        2);
    add("result", pickAll, 1.5f);
}
