// The progressive pools, and the ladder game that can end on one of them.

#include "app/MachineLauncher.h"
#include "engine/scene/Director.h"
#include "jackpots/JackPotCenter.h"
#include "jackpots/JackpotTable.h"
#include "jackpots/ladder/JackpotLadderGame.h"
#include "jackpots/ladder/LadderPickNode.h"
#include "jackpots/ladder/LadderRules.h"
#include "machine/MachineServices.h"
#include "tests/support/MachineTest.h"
#include "util/SceneManage.h"

using namespace machine;

namespace {

using JackpotPoolTest = PreparedGameTest;

TEST_F(JackpotPoolTest, ATierGrowsWithTheClockScalesWithTheBetAndWraps) {
    constexpr JACKPOT_TYPE kTier = JACKPOT_GRAND;
    constexpr std::int64_t kStart = 1'700'000'000'000;
    constexpr std::int64_t kTenMinutes = 600'000;
    JackpotConfig config(0, 30, 1);
    config.addValidJackpotTypes(kTier);
    config.setSpan(kTier, 6'000'000, 9'000'000);
    config.setIncreasementPerSecond(kTier, 410);
    const std::int64_t base = config.baseTotalBet();
    ASSERT_GT(base, 0);

    struct Case {
        std::int64_t stored;
        std::int64_t totalBet;
        std::int64_t expected;
    };
    const std::int64_t span = 3'000'000;
    const Case cases[] = {
        {6'500'000, base, 6'746'000},
        {6'500'000, base * 3 / 2, 6'746'000},
        {6'500'000, base * 2, 13'492'000},
        {6'500'000, base / 2, 0},
        {8'900'000, base, 6'146'000},
        // However large a stored value, it wraps as the small one does, and at once.
        {8'900'000 + span * 3'000'000'000'000, base, 6'146'000},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.stored << " at a bet of " << test.totalBet);
        Jackpot pool;
        pool.set(kTier, test.stored, kStart);
        EXPECT_EQ(JackPotCenter::getJackpot(config, pool, kStart + kTenMinutes, test.totalBet, kTier),
                  test.expected);
    }
}

class JackpotTableTest : public MachineTest {};

TEST_F(JackpotTableTest, ShowsTheBetsOfItsRowsAndEntersTheMachineAtTheChosenOne) {
    constexpr const char* kMachine = "OrchardNew";
    ASSERT_TRUE(openMachine());
    ASSERT_TRUE(MachineLauncher::select(kMachine));
    const std::vector<int> bets = JackPotCenter::getInstance()->getCurrentJackpotBetTables(kMachine);
    ASSERT_EQ(bets.size(), std::size_t{JackpotTable::kRows});
    show(JackpotTable::create());
    wait(1);
    for (int row = 1; row <= JackpotTable::kRows; ++row) {
        EXPECT_THAT(textOf(fmt::format("lab_bet_{}", row)), testing::MatchesRegex("[0-9,]+[0-9]"));
    }
    gameState().setLastBetValueIdx(3);
    ASSERT_TRUE(tapMember("menu_jackpot", 2));
    EXPECT_EQ(gameState().getLastBetValueIdx(), bets[2]);
    ASSERT_TRUE(waitUntil(
        [] { return SceneManage::GetSceneIdCurr() == eSceneId::Machine && GameMainLayer::Instance(); }));
    EXPECT_EQ(levelKey(), kMachine);
}

class JackpotLadderTest : public MachineTest {};

TEST_F(JackpotLadderTest, AGameThatEndsOnAJackpotPaysItsCoinsOnce) {
    ASSERT_TRUE(openMachine("Classical"));
    // The game plays for the pools of the machine in play: give it some, so that its jackpot is worth
    // something.
    gameState().setCurrLevelCsvName("OrchardNew");
    ASSERT_TRUE(JackPotCenter::getInstance()->isLevelJackpot(levelKey()));
    const std::int64_t before = coins();
    reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::BonusGame);
    engine::director().pushScene(JackpotLadderGame::scene(ladder::kClassical));
    ASSERT_TRUE(waitFor<JackpotLadderGame>());
    wait(1);

    // A coin first, then up the rows until a jackpot can be picked.
    int coinPicks = 0;
    std::int64_t coinSum = 0;
    std::int64_t jackpotBefore = 0;
    std::optional<JACKPOT_TYPE> won;
    while (!won) {
        std::vector<LadderPickNode*> picks;
        for (LadderPickNode* pick : findAll<LadderPickNode>()) {
            if (pick->isVisible() && pick->parent()->isVisible()) {
                picks.push_back(pick);
            }
        }
        ASSERT_FALSE(picks.empty()) << describe();
        const auto hides = [&](auto&& test) {
            return std::ranges::find_if(picks, test, &LadderPickNode::value);
        };
        auto chosen = hides([](int value) { return ladder::jackpotOf(value).has_value(); });
        if (chosen != picks.end()) {
            won = ladder::jackpotOf((*chosen)->value());
            jackpotBefore = JackPotCenter::getInstance()->valueInPlay(levelKey(), *won);
        } else if (coinPicks == 0) {
            chosen = hides([](int value) { return value > ladder::kNext && value < ladder::kFirstJackpot; });
            ++coinPicks;
            if (chosen != picks.end()) {
                coinSum += (*chosen)->value();
            }
        } else {
            chosen = hides([](int value) { return value == ladder::kNext; });
        }
        ASSERT_NE(chosen, picks.end()) << describe();
        const int value = (*chosen)->value();
        ASSERT_TRUE(tap(*chosen));
        wait(value == ladder::kNext ? 6.f : 2.f);
    }
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 60));
    const std::int64_t total = gameState().getLastWin().empty() ? 0 : std::stoll(gameState().getLastWin());
    // Both the coin pick and the jackpot, which moved a little while its pick turned.
    const std::int64_t jackpot = total - coinSum * gameState().getLineBetNum();
    EXPECT_GT(coinSum, 0);
    ASSERT_GT(jackpotBefore, 0);
    EXPECT_NEAR(jackpot, jackpotBefore, jackpotBefore / 100);
    EXPECT_EQ(coins(), before + total);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before + total);
}

} // namespace
