/*
 * Drives the running game to chosen moments of this machine and lists each under a name in a
 * screen table. The functions above the table take a Driver, rig or edit the game's state, then
 * wait until the wanted picture is there. Level data is edited before the spin that draws from it,
 * and free spins are set directly instead of being won.
 */
#include "themes/zurozarore/ZurozarOreMachine.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SlotGameModeOne.h"
#include "outcome/GameMode.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/zurozarore/GameModeZurozarOre.h"
#include "themes/zurozarore/ZurozarOreBonusGame.h"
#include "themes/zurozarore/ZurozarOreGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/BonusGameOpening.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

/// A paid spin with a whole big wild on the middle reel, which brings three small wilds.
void bigWildColumn(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
    });
    // W stands third in all five rows, so the wild fills reel 2 counted from zero, matching the 2
    // given to setBigSymbolPos below.
    spinOntoRigged(game, {"56W78", "78W56", "56W78", "34W12", "12W34"});
    ProbabilityCtrl::SharedProbaInfo()->setBigSymbolPos(2, 0);
    GameMainLayer& screen = *GameMainLayer::Instance();
    screen.getGameMode()->operatNextSpinInfo();
    screen.gameModeOne()->drawReel();
    moments::waitForEffect(game, ZurozarOreRules::kSmallWilds, kLongestSpin);
}

/// The first free spin, whose big wild shows up over a middle reel.
void firstFreeSpin(Driver& game) {
    // Once the machine has settled in.
    game.wait(1);
    // The count and the flag are set before initFreeSpinTime, so the screen starts its free spins
    // with both in place.
    lineLogic().setCurrFreeSpinTimes(5);
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
    game.waitUntil(
        [] {
            // The cast gives null while another layer, or none, is current; the test then fails
            // and the wait goes on. The list is checked for being empty before its front is read.
            auto* night = dynamic_cast<ZurozarOreGameLayer*>(GameMainLayer::Instance());
            return night && !night->bigWildSprites().empty() && night->bigWildSprites().front()->isVisible();
        },
        kLongestSpin);
}

void openCoffins(Driver& game) {
    moments::openBonusGame(game, ZurozarOreBonusGame::scene());
}

/// The coffins with the description put away and the first picks made.
void pickSome(Driver& game, int picks) {
    openCoffins(game);
    game.wait(ZurozarOreBonusGame::kTouchesAfter + 0.1f);
    game.tap(engine::screenCenter());
    game.wait(ZurozarOreBonusGame::kItemsAfterDescription + 0.1f);
    auto* board = game.find<ZurozarOreBonusGame>();
    for (int pick = 0; pick < picks && board; ++pick) {
        // Each pick waits up to five seconds for the shield to go down, then taps the first item
        // that can still be touched. A pass that finds none taps nothing.
        game.waitUntil([&] { return !board->pickShield().isUp(); }, 5);
        for (ZurozarOreBonusReward* item : board->items()) {
            if (item->getCantouch()) {
                game.tap(item->worldPosition());
                break;
            }
        }
    }
}

} // namespace

void ZurozarOreMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "ZurozarOre");
    add(
        "rest", [](Driver& /*game*/) {}, 1);
    add(
        "win", [](Driver& game) { spinOntoRigged(game, smallWinOnFirstLine()); }, 4);
    add("big-wild-column", bigWildColumn, 0.5f);
    add("small-wilds", bigWildColumn, 1.8f);
    add("free-spin-big-wild", firstFreeSpin, 0.2f);
    add("coffins", openCoffins, 1.2f);
    add(
        "coffins-picked", [](Driver& game) { pickSome(game, 3); }, 1.5f);
    add(
        "coffins-result", [](Driver& game) { pickSome(game, 12); }, 5);
}
