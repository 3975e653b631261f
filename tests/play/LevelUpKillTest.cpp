// A game ended at the worst moment of a level-up: the new level is stored as the spin starts, and its reward
// (the coins of the levels passed, or on every tenth level the bonus game) only once the reels have stopped
// and the player has collected. Whatever is still owed then is paid at the next start, once.

#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameScene.h"
#include "rewards/LevelUp.h"
#include "rewards/LevelUpBonusLayer.h"
#include "rewards/LevelUpDataManager.h"
#include "tables/CsvUtil.h"
#include "tests/support/MachineTest.h"

#include <sqlite3.h>

using namespace machine;

namespace {

class LevelUpKillTest : public MachineTest {
protected:
    /// Opens the machine at `level`, one spin short of the next.
    void openOneSpinShortOf(int level) {
        ASSERT_TRUE(openMachine());
        gameState().setCurrLevelIdx(level - 1, false);
        gameState().setCurrLevelExper(reelConfig().getPassLevelNeedExperienceVal() - 1);
        engine::director().replaceScene(GameScene::createScene());
        step();
        drawNoScatters();
        drawNoBonus();
    }

    /// Ends the game and starts it again on the machine: the balance that it starts with.
    std::int64_t killAndReopen() {
        kill();
        EXPECT_TRUE(openMachine());
        return coins();
    }
};

TEST_F(LevelUpKillTest, TheCoinsOfALevelWhoseBannerNeverCameArePaidAtTheNextStartOnce) {
    openOneSpinShortOf(13);
    startSpin(losingGrid());
    ASSERT_EQ(gameState().getCurrLevelIdx(), 13);
    ASSERT_FALSE(find<LevelUp>()) << "the reels still turn";
    const std::int64_t reward = reelConfig().getPassLevelHaveRewrad(12);
    ASSERT_GT(reward, 0);
    kill();
    const std::int64_t saved = savedCoins();

    ASSERT_TRUE(openMachine());
    EXPECT_EQ(gameState().getCurrLevelIdx(), 13);
    EXPECT_EQ(coins(), saved + reward) << "the level's coins, which the banner would have paid";
    EXPECT_EQ(savedCoins(), saved + reward);
    EXPECT_EQ(killAndReopen(), saved + reward) << "and only once";

    // A level that the record lost since (a database restored from before it) owes nothing.
    openOneSpinShortOf(14);
    startSpin(losingGrid());
    ASSERT_EQ(gameState().getCurrLevelIdx(), 14);
    kill();
    const std::int64_t beforeTheLevel = savedCoins();
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((profile() + "quillmoss_db").c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, "update userInfo set Value = '13' where Key = 'currLevelNum'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(database);
    }
    ASSERT_TRUE(openMachine());
    EXPECT_EQ(coins(), beforeTheLevel);

    // A banner that shows pays them itself, and the next start owes nothing.
    openOneSpinShortOf(15);
    startSpin(losingGrid());
    ASSERT_TRUE(waitFor<LevelUp>(10));
    ASSERT_TRUE(waitUntilIdle());
    const std::int64_t paid = coins();
    EXPECT_EQ(killAndReopen(), paid);
}

TEST_F(LevelUpKillTest, ABonusGameLeftBeforeItsCollectIsPaidAtTheNextStartOnce) {
    openOneSpinShortOf(19);
    startSpin(losingGrid());
    ASSERT_TRUE(waitFor<LevelUpBonusLayer>(10)) << describe();
    kill();
    const std::int64_t saved = savedCoins();

    ASSERT_TRUE(openMachine());
    const LevelUpRewardResult owed = LevelUpDataManager::getInstance()->getRewardInfo();
    const LevelUpReward& prize = LevelUpDataManager::reward(owed.randomKind);
    ASSERT_GT(owed.coins, 0);
    const std::int64_t paid = saved + owed.coins + (prize.kind == PrizeKind::Coins ? prize.value : 0);
    EXPECT_EQ(coins(), paid) << "the game's prize, with its reward";
    EXPECT_FALSE(find<LevelUpBonusLayer>());
    EXPECT_EQ(killAndReopen(), paid) << "and only once";

    // One whose coins a watched video has doubled is paid doubled.
    openOneSpinShortOf(29);
    startSpin(losingGrid());
    ASSERT_TRUE(waitFor<LevelUpBonusLayer>(10)) << describe();
    // A second video's result doubles nothing more.
    find<LevelUpBonusLayer>()->doubleRewardCoin(true);
    find<LevelUpBonusLayer>()->doubleRewardCoin(true);
    kill();
    const std::int64_t savedBeforeDouble = savedCoins();
    ASSERT_TRUE(openMachine());
    const LevelUpRewardResult doubled = LevelUpDataManager::getInstance()->getRewardInfo();
    const LevelUpReward& itsPrize = LevelUpDataManager::reward(doubled.randomKind);
    const std::int64_t paidDoubled =
        savedBeforeDouble + 2 * doubled.coins + (itsPrize.kind == PrizeKind::Coins ? itsPrize.value : 0);
    EXPECT_EQ(coins(), paidDoubled) << "twice the game's coins, with its reward";
    EXPECT_EQ(killAndReopen(), paidDoubled) << "and only once";

    // Past the table the ring's reward is drawn: the start pays the one that the game drew and showed, not a
    // new draw. The weights give it the shipped ones' rarest reward (3 in 120), which the next start reads.
    openOneSpinShortOf(209);
    CsvUtil::sharedCsvUtil()->setLevelUpProbabilityInfo({{"Coins8000000", 1}});
    startSpin(losingGrid());
    ASSERT_TRUE(waitFor<LevelUpBonusLayer>(10)) << describe();
    kill();
    const std::int64_t savedBeforeDrawn = savedCoins();
    ASSERT_TRUE(openMachine());
    const std::int64_t paidDrawn = savedBeforeDrawn + 3'500'000 + 8'000'000;
    EXPECT_EQ(coins(), paidDrawn) << "the game's coins, with the reward that it drew";
    EXPECT_EQ(killAndReopen(), paidDrawn) << "and only once";

    // A bonus game that is collected pays itself, and the next start owes nothing.
    openOneSpinShortOf(39);
    startSpin(losingGrid());
    ASSERT_TRUE(waitFor<LevelUpBonusLayer>(10)) << describe();
    wait(1);
    ASSERT_TRUE(tapLabel("PLAY")) << describe();
    wait(12);
    ASSERT_TRUE(tapLabel("COLLECT")) << describe();
    ASSERT_TRUE(waitUntil([this] { return !find<LevelUpBonusLayer>(); }, 5));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_GT(coins(), paidDoubled);
    const std::int64_t collected = coins();
    EXPECT_EQ(killAndReopen(), collected);
}

// The reward kept for the next start is the ring's draw past the table alone, and only one that the ring can
// draw: a level of the table draws nothing and pays its row's reward, and past it a kind that the weights
// never give (a damaged file, or weights changed since the draw) is drawn again.
TEST_F(LevelUpKillTest, AKeptRewardThatTheRingCannotDrawIsNotPaid) {
    constexpr LevelUpRewardBonusType kTenMillion = 17;
    {
        SCOPED_TRACE("a level of the table");
        openOneSpinShortOf(40);
        engine::Settings& stored = engine::Settings::shared();
        const LevelUpRewardResult row = LevelUpDataManager::getInstance()->getRewardInfo();
        ASSERT_NE(row.randomKind, kTenMillion);
        const LevelUpReward& prize = LevelUpDataManager::reward(row.randomKind);
        stored.setString(LevelUpDataManager::kOwedKey, "38;39");
        stored.setString(LevelUpDataManager::kOwedPrizeKey, fmt::format("39;{}", kTenMillion));
        const std::int64_t before = coins();
        LevelUpDataManager::payOwed();
        EXPECT_EQ(coins(), before + row.coins + (prize.kind == PrizeKind::Coins ? prize.value : 0));
        EXPECT_EQ(stored.getString(LevelUpDataManager::kOwedPrizeKey), "");
    }
    {
        SCOPED_TRACE("past the table, where the shipped weights never give 10,000,000 coins");
        kill();
        openOneSpinShortOf(210);
        engine::Settings& stored = engine::Settings::shared();
        stored.setString(LevelUpDataManager::kOwedKey, "208;209");
        stored.setString(LevelUpDataManager::kOwedPrizeKey, fmt::format("209;{}", kTenMillion));
        const std::int64_t before = coins();
        LevelUpDataManager::payOwed();
        EXPECT_GE(coins(), before + 3'500'000) << "the game's coins";
        EXPECT_LE(coins(), before + 3'500'000 + 8'000'000) << "with a reward that the ring draws";
        EXPECT_EQ(stored.getString(LevelUpDataManager::kOwedPrizeKey), "");
    }
}

} // namespace
