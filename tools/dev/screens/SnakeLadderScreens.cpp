/*
 * Registers the pictures of the snake and ladder event: its boards, its entrance and its popups.
 * The local add wraps an open function so that the event is unlocked before the function gets the
 * scene. Popups that show an amount are opened first and given it through the pointer that open
 * returns.
 */
#include "app/SampleMachines.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "snakeladder/SnakeLadderData.h"
#include "snakeladder/SnakeLadderEntrance.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "snakeladder/SnakeLadderLevelData.h"
#include "snakeladder/SnakeLadderLevelListLayer.h"
#include "snakeladder/SnakeLadderRewardPopups.h"
#include "snakeladder/SnakeLadderRollPopups.h"
#include "state/DataCenter.h"
#include "tools/dev/ScreenTable.h"
#include "util/BaseUtil.h"

using engine::Node;

namespace {
/// The last row of the event's taller boards.
constexpr int kTallBoardTopRow = 7;
} // namespace

void addSnakeLadderScreens(ScreenTable& screens) {
    // The explicit Screen& matters: a lambda without it would return a copy, and a chained
    // onMachine or shotAfter would then change only that copy. The inner lambda copies open
    // because it runs after this function has returned.
    const auto add = [&](const std::string& name, std::function<void(Node*)> open) -> Screen& {
        return screens.add("snake/" + name, [open](Driver& game) {
            engine::Settings::shared().setBool("completed_first_quest", true);
            // The finished quest and the event's opening level are set before snakeLadderIsOpen is
            // asked. If it still says no, nothing is added to the scene.
            DataCenter::SharedDataCenter()->setCurrLevelIdx(snakeLadder().config().openLevel, true);
            if (snakeLadderIsOpen(true)) {
                open(game.scene());
            }
        });
    };
    for (const std::string board : {"meadow", "shore", "summit"}) {
        // The board's name is captured by value, as the loop variable is gone when the screen
        // opens.
        add("board-" + board, [board](Node* scene) { addSnakeLadderLayer(scene, board); });
    }
    // A board taller than its window, scrolled to its top rows as the piece's climb leaves it.
    for (const std::string board : {"shore", "summit"}) {
        add("board-" + board + "/top", [board](Node* scene) {
            SnakeLadderLevelData& data = *snakeLadder().getLevelData(board);
            // Row 7 and column 1 are written into the board's own data through a reference, and
            // before the layer is added, so that it opens with the piece already at the top.
            data.setValueForKey(SnakeLadderLevelData::kRowKey, kTallBoardTopRow);
            data.setValueForKey(SnakeLadderLevelData::kColumnKey, 1);
            addSnakeLadderLayer(scene, board);
        }).shotAfter(2);
    }
    add("boards", [](Node* scene) {
        // Progress on the meadow is cleared before the list is built, so the list has a cleared
        // board to show beside the others.
        snakeLadder().clearBoard("meadow");
        addSnakeLadderLevelListLayer(scene);
    });
    add("dice-bar", addSnakeLadderDiceExperienceNode).onMachine(SampleMachines::kShipped);
    add("entrance", [](Node* scene) {
        addSnakeLadderEnterLevelListNode(scene, {BaseUtil::screenW() / 2, BaseUtil::screenH() / 2});
    });
    add("announcement", addSnakeLadderActivityLayer);
    add("update", addSnakeLadderUpdateLayer);
    add("go-to-play", addSnakeLadderGoToLayer);
    add("help", [](Node* scene) { SnakeLadderExplainLayer::open(scene); });
    add("no-rolls", [](Node* scene) { SnakeLadderNoRollsLayer::open(scene); });
    add("cleared", [](Node* scene) { SnakeLadderClearanceLayer::open(scene)->setCoinNum(2'250'000); });
    add("chest-coins",
        [](Node* scene) { SnakeLadderChestCoinRewardLayer::open(scene)->setCoinNum(337'500); });
    add("chest-dice", [](Node* scene) { SnakeLadderChestRollRewardLayer::open(scene)->setRollNum(2); });
    add("chest-increase",
        [](Node* scene) { SnakeLadderChestIncreaseRewardLayer::open(scene)->setIncreaseNum(2'700'000); });
}
