// Idling leaves the game's source of chance alone: what only decorates draws from its own stream, and so do
// the tournaments, which the clock ticks, so that a draw that a test scripts is still there for the spin or
// the rule that asks for it.

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "snakeladder/SnakeLadderLayer.h"
#include "tests/lobby/LobbyTest.h"
#include "tournaments/TournamentChance.h"

namespace {

constexpr std::size_t kScripted = 1000;

class LobbyChanceTest : public LobbyTest {
protected:
    /// How many of the game's draws a minute on the current screen takes.
    std::size_t drawsWhileIdling() {
        wait(2);
        engine::rng().clearScript();
        scriptDraws(std::vector<std::uint32_t>(kScripted, 7));
        wait(60);
        return kScripted - engine::rng().scriptedLeft();
    }
};

TEST_F(LobbyChanceTest, IdlingForAMinuteDrawsNothingFromTheGamesSource) {
    ASSERT_TRUE(enterLobby());
    EXPECT_EQ(drawsWhileIdling(), 0u) << "in the lobby";
    SceneManage::switchThroughTransition(eSceneId::VipRoom);
    ASSERT_TRUE(isSettledIn(eSceneId::VipRoom));
    EXPECT_EQ(drawsWhileIdling(), 0u) << "in the VIP room";
}

TEST_F(LobbyChanceTest, AMachineAtRestDrawsNothingFromTheGamesSource) {
    ASSERT_TRUE(openMachine());
    EXPECT_EQ(drawsWhileIdling(), 0u);
}

TEST_F(LobbyChanceTest, TheSnakeBoardAtRestDrawsNothingFromTheGamesSource) {
    launch();
    wait(2);
    show();
    engine::Settings::shared().setBool("completed_first_quest", true);
    DataCenter::SharedDataCenter()->setCurrLevelIdx(5, true);
    ASSERT_TRUE(snakeLadderIsOpen(true));
    addSnakeLadderLayer(scene(), "meadow");
    ASSERT_TRUE(waitFor<SnakeLadderLayer>());
    EXPECT_EQ(drawsWhileIdling(), 0u);
}

TEST_F(LobbyChanceTest, TheTournamentsSimulatedPlayersDrawFromTheirOwnSource) {
    ASSERT_TRUE(enterLobby());
    wait(2);
    engine::Random& tournaments = TournamentChance::source();
    tournaments.script(std::vector<std::uint32_t>(kScripted, 7));
    EXPECT_EQ(drawsWhileIdling(), 0u);
    EXPECT_LT(tournaments.scriptedLeft(), kScripted) << "the tournaments ticked while the lobby stood idle";
}

} // namespace
