/*
 * Checks how a spin's win is priced, credited, rated against the bet and counted. Most tests put
 * line records and effects into the shared line logic by hand, call calculateLastWinCoin to price
 * them, and then addLastWinSomeEffect to choose the celebration and update the statistics. The
 * rest write the win amount directly, draw real spins, or feed the bet average. The state lives in
 * global services that add up over calls, so several tests compare values taken before and after a
 * step.
 */
#include "machine/MachineServices.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SpinFlow.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/SpinState.h"
#include "state/UserDataCenter.h"
#include "tests/support/MachineTest.h"

#include <array>
#include <optional>
#include <ostream>
#include <vector>

using namespace machine;

namespace {

/// The developer counts of the celebrations and features a spin queued, and of the grids that showed a wild.
struct DeveloperCounts {
    int mega = 0;
    int big = 0;
    int normal = 0;
    int fives = 0;
    int bonuses = 0;
    int freeSpins = 0;
    int wildGrids = 0;

    // The values are matched to the fields by position and all are int, so a getter out of step
    // with the field order would still compile and swap two counts.
    static DeveloperCounts now() {
        const DataCenter& state = gameState();
        return {state.getTestMegaWinCount(),     state.getTestBigWinCount(),
                state.getTestNormalWinCount(),   state.getTestFiveOfKindCount(),
                state.getTestBonusActionTimes(), state.getTestFreeActionTimes(),
                state.getTestNormalWildCount()};
    }
    DeveloperCounts operator-(const DeveloperCounts& earlier) const {
        return {mega - earlier.mega,          big - earlier.big,         normal - earlier.normal,
                fives - earlier.fives,        bonuses - earlier.bonuses, freeSpins - earlier.freeSpins,
                wildGrids - earlier.wildGrids};
    }
    bool operator==(const DeveloperCounts&) const = default;
    // Lets a failed comparison print the counts by name.
    friend std::ostream& operator<<(std::ostream& out, const DeveloperCounts& counts) {
        return out << "mega " << counts.mega << ", big " << counts.big << ", normal " << counts.normal
                   << ", five of a kind " << counts.fives << ", bonus " << counts.bonuses << ", free spins "
                   << counts.freeSpins << ", wild grids " << counts.wildGrids;
    }
};

class SettlementTest : public MachineTest {
protected:
    // A fatal failure here makes the framework skip the test body, so no test runs without an open
    // machine.
    void SetUp() override { ASSERT_TRUE(openMachine()); }

    /// Prices one win of five of the best symbol, beside a scatter record that pays nothing.
    static std::int64_t settleOneLine(std::initializer_list<SymbolLinkTypeTag> queued = {},
                                      int multiplier = 1) {
        // Starts from an empty list, so lines and effects left by an earlier call are not priced
        // again.
        lineLogic().clearAllEffectAndLineInfo();
        LineInfoTag win;
        win.matchCount = 5;
        win.lineMultiplier = multiplier;
        lineLogic().addSpinValidLine(win);
        // Reuses the same record with its five matches and multiplier; only the line index and
        // effect type differ, so a payout for it would show up as a surplus over the returned
        // amount.
        win.lineIndex = 1;
        win.effectType = EFFECT_FREE_SPIN;
        lineLogic().addSpinValidLine(win);
        for (SymbolLinkTypeTag effect : queued) {
            lineLogic().addAnimationOrEffectType(effect);
        }
        screen().calculateLastWinCoin();
        // Worked out from the pay table and line bet rather than read back from the screen, so
        // callers can hold the credited amount against it. Celebrations are not chosen here; a
        // caller that needs them calls addLastWinSomeEffect afterwards.
        return multiplier * gameState().getSymbolWinRate(SYMBOL_SCORE_9, 5) * gameState().getLineBetNum();
    }
};

TEST_F(SettlementTest, TheWinOverTheBetChoosesTheCelebration) {
    struct Case {
        bool gems;
        double ratio;
        SymbolLinkTypeTag queued;
        std::vector<SymbolLinkTypeTag> plays;
    };
    // The rows sit on both sides of each limit: big from 8 and mega from 16 times the bet, or from
    // 6 and 10 in gem mode. A queued five of a kind is dropped at ratio 1, kept at 2 beside the
    // normal win, and gives way to the big win at 9.
    const Case cases[] = {
        {false, 0, EFFECT_NONE, {}},
        {false, 7.99, EFFECT_NONE, {EFFECT_NORMAL_WIN}},
        {false, 8, EFFECT_NONE, {EFFECT_BIGWIN}},
        {false, 15.99, EFFECT_NONE, {EFFECT_BIGWIN}},
        {false, 16, EFFECT_NONE, {EFFECT_MEGAWIN}},
        {true, 5.99, EFFECT_NONE, {EFFECT_NORMAL_WIN}},
        {true, 6, EFFECT_NONE, {EFFECT_BIGWIN}},
        {true, 10, EFFECT_NONE, {EFFECT_MEGAWIN}},
        {false, 1, EFFECT_FIVE_OF_KIND, {EFFECT_NORMAL_WIN}},
        {false, 2, EFFECT_FIVE_OF_KIND, {EFFECT_FIVE_OF_KIND, EFFECT_NORMAL_WIN}},
        {false, 9, EFFECT_FIVE_OF_KIND, {EFFECT_BIGWIN}},
        {false, 20, EFFECT_ENOUGH_BONUS_COLLECT, {EFFECT_ENOUGH_BONUS_COLLECT}},
    };
    for (const Case& test : cases) {
        gameState().machine.gemBetMode = test.gems;
        lineLogic().clearAllEffectAndLineInfo();
        lineLogic().addAnimationOrEffectType(test.queued);
        // Rounding to whole coins keeps 7.99 below the limit only if the bet is large enough: a
        // bet of 100 gives 799 against 800, but a bet of 10 would give 80, which is exactly 8
        // times.
        screen().spinWin().m_lWinCoin = std::llround(test.ratio * static_cast<double>(totalBet()));
        screen().addLastWinSomeEffect();

        std::vector<SymbolLinkTypeTag> plays;
        // Collects in enum order, so the expected lists are written in that order too. The range
        // ends before EFFECT_NONE, so the placeholder queued by most rows is never collected.
        for (int effect = 0; effect < EFFECT_NONE; ++effect) {
            if (lineLogic().checkNextSpinEffectType(SymbolLinkTypeTag{effect})) {
                plays.push_back(SymbolLinkTypeTag{effect});
            }
        }
        EXPECT_EQ(plays, test.plays) << "ratio " << test.ratio << ", gems " << test.gems;
        // Also when a collection has taken the celebration's place.
        EXPECT_EQ(screen().getIsBigWin(), test.ratio >= (test.gems ? 6 : 8)) << "ratio " << test.ratio;
    }
}

TEST_F(SettlementTest, ACascadeIsRatedOnTheSumOfItsStepsAndTheNextOneStartsAfresh) {
    ASSERT_TRUE(openMachine("Candy"));
    const auto ratio = [] { return screen().spinWin().fLastWinBetNumRatio; };
    const std::int64_t step = settleOneLine();
    ASSERT_GT(step, 0);
    // No rating between the two settlements, so they count as steps of one cascade and their wins
    // add up.
    settleOneLine();
    EXPECT_EQ(screen().spinWin().m_lShowLastWin, 2 * step);
    screen().addLastWinSomeEffect();
    EXPECT_FLOAT_EQ(ratio(), static_cast<float>(2 * step) / static_cast<float>(totalBet()));

    // The rating above closed the cascade, so this win is rated alone, as one step and not three.
    settleOneLine();
    screen().addLastWinSomeEffect();
    EXPECT_FLOAT_EQ(ratio(), static_cast<float>(step) / static_cast<float>(totalBet()));
}

TEST_F(SettlementTest, FreeSpinWinsGatherInTheRoundAndNotInTheBalance) {
    const std::int64_t before = coins();
    gameState().setCurrSpinMode(SPIN_MODE::Free);
    // With a single win as the unit, this round is worth 1 + 3 = 4.
    const std::int64_t round = settleOneLine() + settleOneLine({}, 3);
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(gameState().getFreeSpinWinCoinFirst(), round);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), round);

    gameState().cleanLastWin();
    // From here on wins go to the second total, and the first must keep its value.
    gameState().freeSpin.repeatRunning = true;
    const std::int64_t repeat = settleOneLine();
    EXPECT_EQ(gameState().getFreeSpinWinCoinSecond(), repeat);
    EXPECT_EQ(gameState().getFreeSpinWinCoinFirst(), round);
    // A kill pays what the repeat's end would: the better of the two rounds.
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), round);
    // The repeat now holds 1 + 4 = 5 units against 4, so the waiting win moves over to it; at 1
    // unit it still stood at the first round's 4.
    const std::int64_t better = repeat + settleOneLine({}, 4);
    ASSERT_GT(better, round);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), better);
}

TEST_F(SettlementTest, ARespinChainIsRecordedAsOneWinWhenItEnds) {
    // A queued EFFECT_MOVE_ALL_SYMBOL keeps the chain open, so nothing is recorded yet. The
    // expected amount is the sum of these two settlements; the one that closes the chain is not
    // part of it.
    const std::int64_t chain =
        settleOneLine({EFFECT_MOVE_ALL_SYMBOL}) + settleOneLine({EFFECT_MOVE_ALL_SYMBOL});
    EXPECT_EQ(gameState().getStarLevelInfo(kPlainMachine), 0);
    settleOneLine();
    EXPECT_EQ(gameState().getStarLevelInfo(kPlainMachine), chain);
}

TEST_F(SettlementTest, WholeSpinsCanBeSettledWithoutAFrame) {
    constexpr int kSpins = 500;
    // Exactly enough for all the bets even if no spin wins, so chargeBet cannot run short.
    setCoins(kSpins * totalBet());
    for (int spin = 0; spin < kSpins; ++spin) {
        screen().spinFlow().bookSpin();
        screen().settlement().openPaidSpin();
        ASSERT_TRUE(screen().settlement().chargeBet());
        screen().gameModeOne()->drawUpProb();
        screen().calculateLastWinCoin();
        screen().addLastWinSomeEffect();
        lineLogic().clearAllCurrEffectAndLineInfo();
    }
    EXPECT_GT(coins(), 0);
    // The starting coins are spent to the last on bets, so what remains is the sum of the wins.
    EXPECT_EQ(gameState().getTestTotalWinCoin(), coins());
    int banded = 0;
    for (int band = 0; band < 9; ++band) {
        banded += gameState().getWinCionMultipleTimes(band);
    }
    // Every spin lands in exactly one of the nine bands, those without a win included.
    EXPECT_EQ(banded, kSpins);
}

TEST_F(SettlementTest, OnlyPaidSpinsFillTheBandsOfWinOverBet) {
    const auto banded = [] {
        std::array<int, 9> counts{};
        for (int band = 0; band < 9; ++band) {
            counts[static_cast<std::size_t>(band)] = gameState().getWinCionMultipleTimes(band);
        }
        return counts;
    };
    // Settles an empty line list and rates it at once, unlike settleOneLine, which leaves the
    // rating to its caller.
    const auto settleWithoutWin = [] {
        lineLogic().clearAllEffectAndLineInfo();
        screen().calculateLastWinCoin();
        screen().addLastWinSomeEffect();
    };
    setCoins(10 * totalBet());
    // The bands are compared as differences, so counts present before the test do not matter.
    const std::array<int, 9> before = banded();
    // A paid spin that wins, then two moves of its symbols that follow it without a bet and win nothing.
    screen().settlement().openPaidSpin();
    ASSERT_TRUE(screen().settlement().chargeBet());
    settleOneLine({EFFECT_MOVE_ALL_SYMBOL});
    screen().addLastWinSomeEffect();
    settleWithoutWin();
    settleWithoutWin();
    // A paid spin that wins nothing.
    screen().settlement().openPaidSpin();
    ASSERT_TRUE(screen().settlement().chargeBet());
    settleWithoutWin();

    const std::array<int, 9> after = banded();
    // Four settlements are rated but only two bets were charged, so the bands may grow by two in
    // total.
    int added = 0;
    for (std::size_t band = 0; band < after.size(); ++band) {
        added += after[band] - before[band];
    }
    EXPECT_EQ(added, 2);
    EXPECT_EQ(after[0] - before[0], 1) << "only the paid spin without a win is in the band of no win";
}

TEST_F(SettlementTest, TheDeveloperCountsTakeEachQueuedCelebrationAndFeatureOnceAndAWildAnywhereInTheWindow) {
    Config& config = reelConfig();
    const int reels = config.getReelColumnNum();
    const int lastReel = reels - 1;
    const int lastRow = config.getReelSymbolNum(lastReel) - 1;
    struct Case {
        double ratio;
        std::vector<SymbolLinkTypeTag> queued;
        std::optional<MatrixPos> wild;
        DeveloperCounts adds;
    };
    // Counts left out of a row must stay unchanged: a level up and a symbol move add nothing. Five
    // of a kind is counted at ratio 9 although the big win takes its place on screen, and the two
    // wilds sit in opposite corners to cover the whole window.
    const Case cases[] = {
        {0, {}, std::nullopt, {}},
        {2, {EFFECT_LEVELUP}, std::nullopt, {.normal = 1}},
        {9,
         {EFFECT_FIVE_OF_KIND, EFFECT_BONUS},
         MatrixPos{0, 0},
         {.big = 1, .fives = 1, .bonuses = 1, .wildGrids = 1}},
        {20,
         {EFFECT_FREE_SPIN, EFFECT_MOVE_ALL_SYMBOL, EFFECT_FIVE_OF_KIND},
         MatrixPos{lastRow, lastReel},
         {.mega = 1, .fives = 1, .freeSpins = 1, .wildGrids = 1}},
        {0, {EFFECT_BONUS, EFFECT_FREE_SPIN}, std::nullopt, {.bonuses = 1, .freeSpins = 1}},
    };
    for (const Case& test : cases) {
        // Overwrites the whole window, reel by reel with its own height, so a wild from the
        // previous case is not counted again.
        for (int reel = 0; reel < reels; ++reel) {
            for (int row = 0; row < config.getReelSymbolNum(reel); ++row) {
                config.saveSelValidSymbolType(row, reel, SYMBOL_SCORE_9);
            }
        }
        if (test.wild) {
            // In MatrixPos x is the row and y the reel.
            config.saveSelValidSymbolType(test.wild->x, test.wild->y, SYMBOL_WILD);
        }
        lineLogic().clearAllEffectAndLineInfo();
        for (const SymbolLinkTypeTag effect : test.queued) {
            lineLogic().addAnimationOrEffectType(effect);
        }
        screen().spinWin().m_lWinCoin = std::llround(test.ratio * static_cast<double>(totalBet()));
        const DeveloperCounts before = DeveloperCounts::now();
        screen().addLastWinSomeEffect();
        EXPECT_EQ(DeveloperCounts::now() - before, test.adds)
            << "ratio " << test.ratio << ", " << test.queued.size() << " queued";
    }
}

TEST_F(SettlementTest, TheAverageBetIsAPlainMeanAndThenAMovingOne) {
    BetSelector& bets = screen().bets();
    bets.foldIntoAverage(1000);
    bets.foldIntoAverage(5000);
    EXPECT_EQ(bets.averageBet(), 3000);
    // Brings the count to 40 bets while leaving the mean at 3000.
    for (int spin = 0; spin < 38; ++spin) {
        bets.foldIntoAverage(3000);
    }
    bets.foldIntoAverage(6000);
    // The new bet weighs one thirtieth: 3000 + (6000 - 3000) / 30 = 3100. A plain mean over all 41
    // bets would give about 3073.
    EXPECT_EQ(gameState().quest.averageBet, 3100);
    // The stored count stands at 31 after 41 bets, so it stops growing once the average is a
    // moving one.
    EXPECT_EQ(settings().getInt(BetSelector::kAverageBetSpinsKey), 31);
}

} // namespace
