// The snake-and-ladder event met as a player meets it: spins fill the dice bar, the machine invites the
// player to the boards, and the lobby's entrance leads back to them.

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "snakeladder/SnakeLadderData.h"
#include "snakeladder/SnakeLadderDiceExperienceNode.h"
#include "snakeladder/SnakeLadderEntrance.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "snakeladder/SnakeLadderLayer.h"
#include "snakeladder/SnakeLadderLevelListLayer.h"
#include "snakeladder/SnakeLadderRewardPopups.h"
#include "snakeladder/SnakeLadderRollPopups.h"
#include "state/DataCenter.h"
#include "tests/lobby/LobbyTest.h"

namespace {

class SnakeLadderPlay : public LobbyTest {
protected:
    /// The screens behind the board draw too, so every draw for a while is scripted alike.
    void scriptEveryDraw(std::uint32_t value) {
        engine::Random::get().clearScript();
        scriptDraws(std::vector<std::uint32_t>(5000, value));
    }
};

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
    scriptEveryDraw(1);
    ASSERT_TRUE(tapLabel("ROLL"));
    ASSERT_TRUE(waitUntil([] { return snakeLadder().getLastDiceNum() == 0; }));
    EXPECT_EQ(board->pieceCell(), (BoardCell{2, 2}));
    EXPECT_EQ(snakeLadder().getDiceNum(), dice + 3);
    wait(1);
    ASSERT_TRUE(tapMember("close"));
    EXPECT_FALSE(find<SnakeLadderLayer>());
    EXPECT_TRUE(waitUntilIdle()) << "the machine goes on once the player has left the boards";

    // From the lobby's entrance; the game ends while the piece is on its way.
    ASSERT_TRUE(tapMember("menuBtnHome"));
    ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    const auto enterBoard = [this](const char* when) {
        SCOPED_TRACE(when);
        greet();
        auto* entrance = find<SnakeLadderEnterLevelListNode>();
        ASSERT_TRUE(entrance) << describe();
        ASSERT_TRUE(tap(entrance));
        ASSERT_TRUE(waitFor<SnakeLadderLevelListLayer>());
        wait(1);
        ASSERT_TRUE(tapLabel("PLAY"));
        ASSERT_TRUE(waitFor<SnakeLadderLayer>());
        wait(1);
    };
    enterBoard("from the machine");
    scriptEveryDraw(1);
    ASSERT_TRUE(tapLabel("ROLL"));
    ASSERT_TRUE(waitUntil([this] { return find<SnakeLadderLayer>()->pieceCell() == BoardCell{2, 3}; }));
    kill();
    options.machine.clear();
    ASSERT_TRUE(start());
    enterBoard("after a restart");
    EXPECT_EQ(find<SnakeLadderLayer>()->pieceCell(), (BoardCell{2, 2})) << "back where the roll began";
    EXPECT_EQ(snakeLadder().getDiceNum(), dice + 3) << "its die is not spent yet";

    // Whatever the draw, the roll is played again: two cells on, a snake's head leads down.
    scriptEveryDraw(5);
    ASSERT_TRUE(tapLabel("ROLL"));
    ASSERT_TRUE(waitUntil([] { return snakeLadder().getLastDiceNum() == 0; }));
    EXPECT_EQ(find<SnakeLadderLayer>()->pieceCell(), (BoardCell{0, 4}));
    EXPECT_EQ(snakeLadder().getDiceNum(), dice + 2);

    // Six cells on stands a chest, here of coins: 25 % of the board's clearance coins. A draw of 5 gives the
    // sixth of six faces, the second of the chest's four kinds (coins) and the third of its amounts.
    const std::int64_t before = coins();
    wait(1);
    scriptEveryDraw(5);
    ASSERT_TRUE(tapLabel("ROLL"));
    ASSERT_TRUE(waitFor<SnakeLadderChestCoinRewardLayer>());
    EXPECT_EQ(find<SnakeLadderLayer>()->pieceCell(), (BoardCell{1, 3}));
    EXPECT_EQ(coins(), before + snakeLadder().getLevelData("meadow")->baseReward(0) * 25 / 100);
    wait(1.5f);
    ASSERT_TRUE(tapMember("pmenu", SnakeButton::Collect));
    ASSERT_TRUE(waitUntil([this] { return !find<SnakeLadderChestCoinRewardLayer>(); }));
    EXPECT_TRUE(waitUntil([this] { return find<SnakeLadderRollsLayer>()->isVisible(); })) << "the next turn";
    EXPECT_EQ(snakeLadder().getDiceNum(), dice + 1);
}

} // namespace
