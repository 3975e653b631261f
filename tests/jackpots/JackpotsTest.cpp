// The progressive pools, and the ladder game that can end on one of them.

#include "app/MachineLauncher.h"
#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "jackpots/JackPotCenter.h"
#include "jackpots/JackpotTable.h"
#include "jackpots/ladder/JackpotBonusOver.h"
#include "jackpots/ladder/JackpotLadderGame.h"
#include "jackpots/ladder/LadderPickNode.h"
#include "jackpots/ladder/LadderRules.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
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

/// The pools as a run finds them in the settings: seeded when one was never stored, loaded as stored
/// however damaged, and written again only by a win.
TEST_F(JackpotPoolTest, APoolIsSeededOnceReadWithinItsSpanHoweverItWasSavedAndWrittenOnlyByAWin) {
    constexpr const char* kPool = "OrchardNew";
    // OrchardNew's spans, in multiples of its base total bet.
    constexpr std::array<std::pair<std::int64_t, std::int64_t>, 4> kSpans{
        {{10, 15}, {20, 30}, {40, 60}, {200, 300}}};
    engine::Settings& settings = engine::Settings::shared();
    const JackpotConfig bets(0, 30, 1);
    const std::int64_t base = bets.baseTotalBet();
    ASSERT_GT(base, 0);
    const auto expectWithinSpans = [&](const JackPotCenter& center, const std::string& name) {
        const std::int64_t now = DataCenter::getCurrSystemMsesTime();
        for (const int bet : {0, 1, 4, 11}) {
            const std::int64_t ratio = bets.getTotalBet(bet) / base;
            for (int tier = 0; tier < static_cast<int>(kSpans.size()); ++tier) {
                SCOPED_TRACE(testing::Message() << name << " tier " << tier << " at bet " << bet);
                const std::int64_t value = center.getCurrentJackpotData(name, now, bet, JACKPOT_TYPE{tier});
                EXPECT_GE(value, kSpans[tier].first * base * ratio);
                EXPECT_LT(value, kSpans[tier].second * base * ratio);
            }
        }
    };

    // A first start stores every tier at once, within its span and at that moment.
    for (const JACKPOT_TYPE tier : {JACKPOT_MINI, JACKPOT_MINOR, JACKPOT_MAJOR, JACKPOT_GRAND}) {
        settings.remove(JackPotCenter::getJackpotTimestampKey(tier, kPool));
    }
    engine::Clock::get().setNow(1'800'000'000);
    const std::int64_t seeded = DataCenter::getCurrSystemMsesTime();
    {
        const JackPotCenter center;
        for (int tier = 0; tier < static_cast<int>(kSpans.size()); ++tier) {
            SCOPED_TRACE(testing::Message() << "tier " << tier);
            const std::int64_t value =
                settings.getInt64(JackPotCenter::getJackpotKey(JACKPOT_TYPE{tier}, kPool));
            EXPECT_GE(value, kSpans[tier].first * base);
            EXPECT_LT(value, kSpans[tier].second * base);
            EXPECT_EQ(settings.getInt64(JackPotCenter::getJackpotTimestampKey(JACKPOT_TYPE{tier}, kPool)),
                      seeded);
        }
        expectWithinSpans(center, kPool);
    }

    // Saved far out of its span, or at a time far in the past or the future, a pool is loaded as it stands,
    // and reads within its span; the next start does not seed it again.
    struct Saved {
        JACKPOT_TYPE tier;
        std::int64_t value;
        std::int64_t time;
    };
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const Saved damaged[] = {
        {JACKPOT_MINI, -kLargest, seeded - 1},
        {JACKPOT_MINOR, kLargest, 1},
        {JACKPOT_MAJOR, std::numeric_limits<std::int64_t>::min(), kLargest},
        {JACKPOT_GRAND, kLargest / 3, -kLargest},
    };
    for (const Saved& saved : damaged) {
        settings.setInt64(JackPotCenter::getJackpotKey(saved.tier, kPool), saved.value);
        settings.setInt64(JackPotCenter::getJackpotTimestampKey(saved.tier, kPool), saved.time);
    }
    const std::uint64_t revision = settings.revision();
    JackPotCenter center;
    EXPECT_EQ(settings.revision(), revision);
    expectWithinSpans(center, kPool);

    // A reset that is not yet the win writes nothing; the win starts the tier from its least, and a machine
    // that shares another's pool starts that pool.
    center.resetCurrentJackpotData(kPool, JACKPOT_GRAND, false);
    EXPECT_EQ(settings.revision(), revision);
    center.resetCurrentJackpotData(kPool, JACKPOT_GRAND, true);
    EXPECT_EQ(settings.getInt64(JackPotCenter::getJackpotKey(JACKPOT_GRAND, kPool)), kSpans[3].first * base);
    EXPECT_EQ(settings.getInt64(JackPotCenter::getJackpotTimestampKey(JACKPOT_GRAND, kPool)),
              DataCenter::getCurrSystemMsesTime());
    EXPECT_EQ(center.getCurrentJackpotData(kPool, DataCenter::getCurrSystemMsesTime(), 0, JACKPOT_GRAND),
              kSpans[3].first * base);
    EXPECT_EQ(settings.getInt64(JackPotCenter::getJackpotKey(JACKPOT_MAJOR, kPool)),
              std::numeric_limits<std::int64_t>::min());

    center.resetCurrentJackpotData("VuvedIveru", JACKPOT_MAJOR, true);
    const std::int64_t now = DataCenter::getCurrSystemMsesTime();
    EXPECT_EQ(settings.getInt64(JackPotCenter::getJackpotTimestampKey(JACKPOT_MAJOR, "VedavoDeduvu")), now);
    for (const JACKPOT_TYPE tier : {JACKPOT_MINI, JACKPOT_MINOR, JACKPOT_MAJOR, JACKPOT_GRAND}) {
        EXPECT_EQ(center.getCurrentJackpotData("VuvedIveru", now, 1, tier),
                  center.getCurrentJackpotData("VedavoDeduvu", now, 1, tier));
    }
    EXPECT_EQ(center.getCurrentJackpotData("VedavoDeduvu", now, 0, JACKPOT_MAJOR), 40 * base);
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

class JackpotLadderTest : public MachineTest {
protected:
    struct Played {
        std::int64_t coinSum = 0;
        JACKPOT_TYPE tier{};
        std::int64_t jackpotBefore = 0; ///< The pool as its pick was tapped.
        std::int64_t tappedAt = 0;      ///< Wall-clock milliseconds.
        std::int64_t owedBeforeResult = 0;
        std::int64_t total = 0;     ///< What the game added to the last win.
        bool jackpotResult = false; ///< Whether the result was the jackpot's, not the plain one.
    };

    /// The picks that the player sees.
    std::vector<LadderPickNode*> shownPicks() {
        std::vector<LadderPickNode*> picks;
        for (LadderPickNode* pick : findAll<LadderPickNode>()) {
            if (pick->isVisible() && pick->parent()->isVisible()) {
                picks.push_back(pick);
            }
        }
        return picks;
    }

    /// Plays a coin first, then climbs the rows until a jackpot can be picked, and returns to the machine.
    void playToAJackpot(const ladder::Variant& variant, Played& played) {
        reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::BonusGame);
        engine::director().pushScene(JackpotLadderGame::scene(variant));
        ASSERT_TRUE(waitFor<JackpotLadderGame>());
        wait(1);
        int coinPicks = 0;
        for (bool won = false; !won;) {
            const std::vector<LadderPickNode*> picks = shownPicks();
            ASSERT_FALSE(picks.empty()) << describe();
            const auto hides = [&](auto&& test) {
                return std::ranges::find_if(picks, test, &LadderPickNode::value);
            };
            auto chosen = picks.end();
            if (coinPicks++ == 0) {
                chosen =
                    hides([](int value) { return value > ladder::kNext && value < ladder::kFirstJackpot; });
                if (chosen != picks.end()) {
                    played.coinSum += (*chosen)->value();
                }
            }
            if (chosen == picks.end()) {
                chosen = hides([](int value) { return ladder::jackpotOf(value).has_value(); });
                if (chosen != picks.end()) {
                    won = true;
                    played.tier = *ladder::jackpotOf((*chosen)->value());
                    played.jackpotBefore = JackPotCenter::getInstance()->valueInPlay(levelKey(), played.tier);
                } else {
                    chosen = hides([](int value) { return value == ladder::kNext; });
                }
            }
            ASSERT_NE(chosen, picks.end()) << describe();
            const int value = (*chosen)->value();
            played.tappedAt = DataCenter::getCurrSystemMsesTime();
            ASSERT_TRUE(tap(*chosen));
            wait(value == ladder::kNext ? 6.f : 4.f);
        }
        // Between the pool's restart and the result, a kill would find the win owed.
        played.owedBeforeResult = UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin();
        ASSERT_TRUE(waitUntil([this] { return find<JackpotBonusOver>() || find<BonusGameOver>(); }, 10));
        played.jackpotResult = find<JackpotBonusOver>() != nullptr;
        ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 60));
        played.total = gameState().getLastWin().empty() ? 0 : std::stoll(gameState().getLastWin());
    }
};

TEST_F(JackpotLadderTest, AGameThatEndsOnAJackpotPaysItsCoinsOnce) {
    ASSERT_TRUE(openMachine("Classical"));
    // The game plays for the pools of the machine in play: give it some, so that its jackpot is worth
    // something.
    gameState().setCurrLevelCsvName("OrchardNew");
    ASSERT_TRUE(JackPotCenter::getInstance()->isLevelJackpot(levelKey()));
    // A pool that reaches its top starts again from its least, as one that stood near its top would while its
    // pick turns: the ladder's pools start from their least.
    for (const JACKPOT_TYPE tier : {JACKPOT_MINI, JACKPOT_MINOR, JACKPOT_MAJOR}) {
        JackPotCenter::getInstance()->resetCurrentJackpotData(levelKey(), tier, true);
    }
    const std::int64_t before = coins();
    Played played;
    ASSERT_NO_FATAL_FAILURE(playToAJackpot(ladder::kClassical, played));
    // Both the coin pick and the jackpot, which moved a little while its pick turned.
    const std::int64_t jackpot = played.total - played.coinSum * gameState().getLineBetNum();
    EXPECT_GT(played.coinSum, 0);
    ASSERT_GT(played.jackpotBefore, 0);
    EXPECT_NEAR(jackpot, played.jackpotBefore, played.jackpotBefore / 100);
    EXPECT_EQ(coins(), before + played.total);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before + played.total);
    // The jackpot is taken three seconds after its pick shows its face, which is 0.6 s after the tap, and is
    // owed with the coins until the result pays them.
    const std::int64_t restartedAt =
        engine::Settings::shared().getInt64(JackPotCenter::getJackpotTimestampKey(
            played.tier, JackPotCenter::getInstance()->getJackpotLinkNameForMap(levelKey())));
    EXPECT_NEAR(restartedAt - played.tappedAt, 3'600, 50);
    EXPECT_EQ(played.owedBeforeResult, played.total);
}

/// The machine's ladder plays for the pools of the machine in play, whatever lobby tile it was entered from:
/// it neither makes that tile's machine the one in play nor takes its pool.
TEST_F(JackpotLadderTest, MermaidsLadderPaysThePoolOfTheMachineInPlayOnceAndLeavesItInPlay) {
    ASSERT_TRUE(openMachine("Mermaid"));
    gameState().setCurrLevelCsvName("OrchardNew");
    JackPotCenter& pools = *JackPotCenter::getInstance();
    std::string tileMachine;
    for (int tile = 0; tile < 60 && tileMachine.empty(); ++tile) {
        const std::string key = gameState().getCsvNameByTag(tile, true, static_cast<int>(eSceneId::Lobby));
        if (key != levelKey() && pools.isLevelJackpot(key)) {
            tileMachine = key;
            gameState().machine.jackpotTileIndex = tile;
        }
    }
    ASSERT_FALSE(tileMachine.empty());
    std::array<std::int64_t, 3> tilePools{};
    for (int tier = 0; tier < 3; ++tier) {
        tilePools[tier] = pools.valueInPlay(tileMachine, JACKPOT_TYPE{tier});
    }
    const std::int64_t before = coins();
    Played played;
    ASSERT_NO_FATAL_FAILURE(playToAJackpot(ladder::kMermaid, played));
    EXPECT_TRUE(played.jackpotResult);
    EXPECT_EQ(levelKey(), "OrchardNew");
    for (int tier = 0; tier < 3; ++tier) {
        EXPECT_GE(pools.valueInPlay(tileMachine, JACKPOT_TYPE{tier}), tilePools[tier]) << tier;
    }
    ASSERT_GT(played.jackpotBefore, 0);
    EXPECT_NEAR(played.total - played.coinSum * gameState().getLineBetNum(), played.jackpotBefore,
                played.jackpotBefore / 100);
    EXPECT_LT(pools.valueInPlay(levelKey(), played.tier), played.jackpotBefore) << "its pool starts again";
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before + played.total) << "paid once, though its result pays nothing itself";
}

/// On its own machine, which has no pools, a jackpot pays only the coins, through the plain result.
TEST_F(JackpotLadderTest, MermaidsLadderOnItsOwnMachinePaysTheCoinsOfAJackpotThroughThePlainResult) {
    ASSERT_TRUE(openMachine("Mermaid"));
    ASSERT_FALSE(JackPotCenter::getInstance()->isLevelJackpot(levelKey()));
    const std::int64_t before = coins();
    Played played;
    ASSERT_NO_FATAL_FAILURE(playToAJackpot(ladder::kMermaid, played));
    EXPECT_FALSE(played.jackpotResult);
    EXPECT_EQ(played.total, played.coinSum * gameState().getLineBetNum());
    EXPECT_GT(played.total, 0);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before + played.total);
}

} // namespace
