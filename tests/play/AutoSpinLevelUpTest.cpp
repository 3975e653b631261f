// Auto spin runs on across a level-up: the balance that it leaves is the start less every bet, plus every win
// and the coins of the level passed, whichever spin the level rose on and whatever the banner was doing when
// the next spin came.

#include "machine/MachineServices.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/SpinState.h"
#include "rewards/LevelUpBonusLayer.h"
#include "state/Config.h"
#include "tests/support/MachineTest.h"

#include <vector>

using namespace machine;

namespace {

class AutoSpinLevelUpTest : public MachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(AutoSpinLevelUpTest, TheBalanceIsTheStartLessBetsPlusWinsAndTheLevelsReward) {
    constexpr int kLevel = 12;
    ASSERT_TRUE(openMachine(GetParam()));
    gameState().setCurrLevelIdx(kLevel, false);
    const std::int64_t need = reelConfig().getPassLevelNeedExperienceVal();
    const std::int64_t gain = totalBet() / 1000;
    ASSERT_GT(gain, 0);
    ASSERT_LT(gain, need);
    // The second spin crosses into the next level; a win comes with it, as it may.
    gameState().setCurrLevelExper(need - gain - 1);
    engine::director().replaceScene(GameScene::createScene());
    step();
    const std::int64_t reward = reelConfig().getPassLevelHaveRewrad(kLevel);
    ASSERT_GT(reward, 0);
    const std::int64_t start = coins();

    const std::vector<bool> pays = {false, true, false, true};
    std::int64_t bets = 0;
    std::int64_t wins = 0;
    holdSpin();
    ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    for (std::size_t spin = 0; spin < pays.size(); ++spin) {
        if (spin > 0) {
            ASSERT_TRUE(waitUntil([] { return screen().getSpinStage() == SPIN_STAGE_RUNNING; }, 20))
                << "auto spin stopped after spin " << spin;
        }
        bets += totalBet();
        if (pays[spin]) {
            wins += smallWin();
        }
        rig(pays[spin] ? smallWinGrid() : losingGrid());
        if (spin + 1 == pays.size()) {
            tap(find("spin_button")->worldPosition());
        }
        ASSERT_TRUE(waitUntilIdle());
    }
    wait(4);
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal);
    EXPECT_EQ(gameState().getCurrLevelIdx(), kLevel + 1);
    EXPECT_EQ(gameState().getTotalSpinNum(), static_cast<int>(pays.size()));
    EXPECT_EQ(coins(), start - bets + wins + reward)
        << "bets " << bets << ", wins " << wins << ", reward " << reward;
    EXPECT_EQ(savedCoins(), coins());
}

// A level ending in 9 opens its bonus board over auto spin: the board holds the machine's effects, so no spin
// plays, and nothing is spent, under it.
TEST_P(AutoSpinLevelUpTest, NoSpinPlaysUnderALevelsBonusBoard) {
    constexpr int kLevel = 8;
    ASSERT_TRUE(openMachine(GetParam()));
    gameState().setCurrLevelIdx(kLevel, false);
    gameState().setCurrLevelExper(reelConfig().getPassLevelNeedExperienceVal() - 1);
    engine::director().replaceScene(GameScene::createScene());
    step();
    drawNoScatters();
    drawNoBonus();
    holdSpin();
    ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    // The spin that has just started: a grid drawn freely might win big, and its celebration waits for a tap.
    rig(losingGrid());
    ASSERT_TRUE(waitFor<LevelUpBonusLayer>(10)) << describe();
    ASSERT_EQ(gameState().getCurrLevelIdx(), kLevel + 1);
    const int spins = gameState().getTotalSpinNum();
    const std::int64_t balance = coins();
    wait(8);
    EXPECT_EQ(gameState().getTotalSpinNum(), spins) << "a spin played under the board";
    EXPECT_EQ(coins(), balance);
    EXPECT_FALSE(screen().spinState().areGatesOpen()) << "the board left the machine free to spin";
}

// Royal Gambit and the plain screen.
INSTANTIATE_TEST_SUITE_P(Machines, AutoSpinLevelUpTest, testing::Values("Zezi", "Eskimo"));

} // namespace
