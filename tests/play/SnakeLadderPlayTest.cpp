// The snake-and-ladder event met as a player meets it: spins fill the dice bar, the machine invites the
// player to the boards, and the lobby's entrance leads back to them.

#include "engine/io/Settings.h"
#include "snakeladder/SnakeLadderData.h"
#include "snakeladder/SnakeLadderDiceExperienceNode.h"
#include "snakeladder/SnakeLadderEntrance.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "snakeladder/SnakeLadderLayer.h"
#include "snakeladder/SnakeLadderLevelListLayer.h"
#include "snakeladder/SnakeLadderRollPopups.h"
#include "state/DataCenter.h"
#include "tests/lobby/LobbyTest.h"

namespace {

using SnakeLadderPlay = LobbyTest;

TEST_F(SnakeLadderPlay, SpinsEarnDiceThatMoveThePieceAndTheLobbyLeadsBackToTheBoards) {
    ASSERT_TRUE(openMachine());
    engine::Settings::shared().setBool("completed_first_quest", true);
    DataCenter::SharedDataCenter()->setCurrLevelIdx(5, true);
    ASSERT_TRUE(snakeLadderIsOpen(true)) << "the served event is on the device";
    SceneManage::switchThroughTransition(eSceneId::Machine);
    ASSERT_TRUE(waitUntil([this] { return find<SnakeLadderDiceExperienceNode>() && waitUntilIdle(); }));

    // Spins at the player's bet fill the bar; a full bar gives two dice, and near the cap the machine waits
    // for its invitation to the boards.
    const int dice = snakeLadder().getDiceNum();
    const float fill = snakeLadder().getDiceExperience();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_GT(snakeLadder().getDiceExperience(), fill);
    snakeLadder().addDiceNum(2, false);
    snakeLadder().addDiceExperience(99.9f - snakeLadder().getDiceExperience());
    startSpin(losingGrid());
    ASSERT_TRUE(waitFor<SnakeLadderGoToPlayLayer>());
    EXPECT_EQ(snakeLadder().getDiceNum(), dice + 4);
    EXPECT_EQ(textOf("rollnum"), std::to_string(dice + 4));

    wait(1);
    ASSERT_TRUE(tapLabel("LET'S ROLL"));
    ASSERT_TRUE(waitFor<SnakeLadderLevelListLayer>());
    wait(1);
    ASSERT_TRUE(tapLabel("PLAY"));
    auto* board = waitFor<SnakeLadderLayer>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->getLevelName(), "meadow");
    wait(1);

    // Two points from the start reach the foot of a ladder, which carries the piece up.
    scriptDraws({1});
    ASSERT_TRUE(tapLabel("ROLL"));
    ASSERT_TRUE(waitUntil([] { return snakeLadder().getLastDiceNum() == 0; }));
    EXPECT_EQ(board->pieceCell(), (BoardCell{2, 2}));
    EXPECT_EQ(snakeLadder().getDiceNum(), dice + 3);
    wait(1);
    ASSERT_TRUE(tapMember("close"));
    EXPECT_FALSE(find<SnakeLadderLayer>());
    EXPECT_TRUE(waitUntilIdle()) << "the machine goes on once the player has left the boards";

    ASSERT_TRUE(tapMember("menuBtnHome"));
    ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    greet();
    auto* entrance = find<SnakeLadderEnterLevelListNode>();
    ASSERT_TRUE(entrance) << describe();
    ASSERT_TRUE(tap(entrance));
    ASSERT_TRUE(waitFor<SnakeLadderLevelListLayer>());
    EXPECT_TRUE(shows(fmt::sprintf("ROLLS LEFT:%d", dice + 3)));
}

} // namespace
