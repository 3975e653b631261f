#include "themes/vuvavorovurura/VuvavorovUruraMachine.h"

// Clockwork Tower's moments for ./dev shots: the mode popup, the reels at rest and as a tower, the special
// line, its free spins, and the trade of the waiting spins with its coins.

#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SlotGameModeOne.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/vuvavorovurura/VuvavorovUruraChooseGameReward.h"
#include "themes/vuvavorovurura/VuvavorovUruraChooseLayer.h"
#include "themes/vuvavorovurura/VuvavorovUruraGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

void chooseClassic(Driver& game) {
    game.waitFor<VuvavorovUruraChooseLayer>(kLongestSpin);
    game.wait(0.5f);
    game.tapLabel("PLAY CLASSIC");
    game.waitUntil([&] { return game.find<VuvavorovUruraChooseLayer>() == nullptr; }, kLongestSpin);
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFreeSpinProb = {4, 0, 0};
    });
}

void tower(Driver& game) {
    chooseClassic(game);
    gameState().setLastBetValueIdx(VuvavorovUruraModeSwitch::kFirstTallBet);
    GameMainLayer::Instance()->updateBetLable();
    GameMainLayer::Instance()->setBetChangeData();
}

/// Spins onto gears along whole rows, up to the special line's effect.
void gearRows(Driver& game, std::initializer_list<int> rows) {
    chooseClassic(game);
    spinOntoRigged(game, fittedToMachine({"12345", "23456", "34567"}));
    for (const int row : rows) {
        for (int reel = 0; reel < grid::reels(); ++reel) {
            grid::put({.x = row, .y = reel}, VuvavorovUruraRules::kSpecialSymbol);
        }
    }
    GameMainLayer& screen = *GameMainLayer::Instance();
    screen.getGameMode()->operatNextSpinInfo();
    screen.gameModeOne()->drawReel();
    moments::waitForEffect(game, VuvavorovUruraRules::kSpecialLine, kLongestSpin);
}

void specialLine(Driver& game) {
    gearRows(game, {1});
}

/// The round's first free spin, which lands a small win. The special line's own big win is collected first,
/// as a player collects it: its popup comes once the free spins' banner has been started, and stood over the
/// free spins; and drawn, the free spin could win another.
void freeSpins(Driver& game) {
    specialLine(game);
    game.waitUntil([&] { return game.tapLabel("COLLECT") ? false : game.tapLabel("START"); }, kLongestSpin);
    game.waitUntil(
        [&] {
            game.tapLabel("COLLECT");
            const GameMainLayer* screen = GameMainLayer::Instance();
            return screen && isFreeSpinning() && screen->getSpinStage() == SPIN_STAGE_RUNNING;
        },
        kLongestSpin);
    rigSpin(smallWinOnFirstLine());
}

void trade(Driver& game) {
    gearRows(game, {0, 2});
    game.waitFor<VuvavorovUruraChooseGameReward>(kLongestSpin);
}

void coins(Driver& game) {
    trade(game);
    game.wait(1);
    game.tap(game.find("spr_touch1"));
    game.waitFor<CustomRespinWinLayer>(kLongestSpin);
}

} // namespace

void VuvavorovUruraMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "VuvavorovUrura");
    add(
        "mode", [](Driver& game) { game.waitFor<VuvavorovUruraChooseLayer>(kLongestSpin); }, 1);
    add("rest", chooseClassic, 1);
    add("tower", tower, 1.5f);
    add("special-line", specialLine, 1);
    add("free-spins-banner", specialLine, VuvavorovUruraGameLayer::kFreeSpinsAfterLine + 1.5f);
    add("free-spins", freeSpins, 3);
    add("trade", trade, 1);
    add("coins", coins, 1);
    // The moments that every machine shows open here on the classic clock, as a player leaves its choice:
    // otherwise the choice stands over the reels in each of them.
    for (const std::string name : {"machine/VuvavorovUrura/win", "machine/VuvavorovUrura/free-spins",
                                   "free-spins/result/VuvavorovUrura"}) {
        if (const Screen* shared = screens.find(name)) {
            screens.reopen(name, [open = shared->open](Driver& game) {
                chooseClassic(game);
                open(game);
            });
        }
    }
}
