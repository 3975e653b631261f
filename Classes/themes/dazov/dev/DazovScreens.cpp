/*
 * Registers Dazov's developer screens, each a name with a function that drives the running game to
 * one moment and a closing number. Some spin onto a chosen window or set up a free spin by hand;
 * others open the bonus board or the box pick and tap through them. Scenes are looked up again on
 * each use, because throws and picks change which one is present.
 */
#include "themes/dazov/DazovMachine.h"

#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusHandOff.h"
#include "machine/screen/GameMainLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/dazov/DazovBonusGame.h"
#include "themes/dazov/DazovBonusGameChoose.h"
#include "themes/dazov/DazovRules.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

void winLine(Driver& game) {
    // The middle string starts with three 8s; the outer two open with 0, 1, 2 and add no run of
    // their own.
    spinOntoDrawn(game, {"01234", "88834", "01234"});
}

void multiplierWild(Driver& game) {
    // The middle string reads 8, W, 8, so the wild completes three 8s, and the second W stands on
    // the same reel.
    spinOntoDrawn(game, {"01234", "8W834", "0W234"});
}

/// A free spin whose sled throws three wilds.
void sledThrows(Driver& game) {
    // The tables are changed before the free spin begins, so that its draws already use them.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 0, 1};
        level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 1};
    });
    // The count and the flag are set by hand, before initFreeSpinTime, so no scatters have to land
    // first.
    lineLogic().setCurrFreeSpinTimes(5);
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
    moments::waitForEffect(game, DazovRules::kDroppedWilds, kLongestSpin);
}

/// The board, opened as the bonus symbols' banner opens it: coming back, the machine books what it paid and
/// shows it in the top bar.
void openBoard(Driver& game) {
    GameMainLayer::Instance()->part<BonusHandOff>().enterBonusGame();
    game.step();
}

/// The board after its throws, each tapped as soon as it may be; a box pick on the way is played too.
void throwAll(Driver& game, int throws) {
    constexpr float kLongestThrow = 20;
    openBoard(game);
    for (int thrown = 0; thrown < throws; ++thrown) {
        // The condition also acts: while a box pick is up, each check taps its boxes, since the
        // board cannot take a throw until the pick is done.
        game.waitUntil(
            [&] {
                if (auto* choose = game.find<DazovBonusGameChoose>()) {
                    for (DazovBonusReward* box : choose->boxes()) {
                        game.tap(box->worldPosition());
                    }
                }
                auto* board = game.find<DazovBonusGame>();
                return board && board->canThrow();
            },
            kLongestThrow);
        // The wait can run out with no board present, so both the board and its button are checked
        // again. The last throw is left running on return.
        if (auto* board = game.find<DazovBonusGame>(); board && board->throwButtonArea()) {
            game.tap(board->throwButtonArea()->worldPosition());
        }
    }
}

// Pushes the pick's scene directly, so no throw has to land on a box cell.
void openBoxPick(Driver& game) {
    engine::director().pushScene(DazovBonusGameChoose::scene());
    game.step();
}

} // namespace

void DazovMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "Dazov");
    add(
        "rest", [](Driver& /*game*/) {}, 1);
    add("win", winLine, 4);
    add("multiplier-wilds", multiplierWild, 3.6f);
    add("sled", sledThrows, 1.2f);
    add("sled-wilds", sledThrows, 4.2f);
    add("board", openBoard, 1);
    add(
        "board-walk", [](Driver& game) { throwAll(game, 1); }, 2.5f);
    add("box-pick", openBoxPick, 1);
    add(
        "box-pick-open",
        [](Driver& game) {
            openBoxPick(game);
            game.wait(1);
            for (DazovBonusReward* box : game.find<DazovBonusGameChoose>()->boxes()) {
                game.tap(box->worldPosition());
            }
        },
        3.5f);
    add(
        "settlement", [](Driver& game) { throwAll(game, 3); }, 8);
}
