// The machine that ships: its tree takes every wild, and now and then starts the jackpot harvest.

#include "engine/io/Settings.h"
#include "engine/scene/Sprite.h"
#include "jackpots/JackPotCenter.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/FreespinOver.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/BigWinEnhance.h"
#include "machine/wins/LineDisplay.h"
#include "machine/wins/WinPopup.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/RewardMarks.h"
#include "state/UserDataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/state/KilledMoments.h"
#include "themes/orchard/BonusGameOrchard.h"
#include "themes/orchard/BonusRewardOrchard.h"
#include "themes/orchard/OrchardBonusGameJiesuan.h"
#include "themes/orchard/OrchardGameLayer.h"
#include "tools/driver/LevelRows.h"

#include <limits>

using namespace machine;

namespace {

// The same name opens the machine and looks up its jackpot pools, so both must go on agreeing on
// it.
constexpr const char* kOrchard = "OrchardNew";

// Each test starts on the open machine and steers it through the level's weight rows: a test sets
// a row, starts a spin on a grid of its choice, and compares balance, popups and saved values with
// what it read beforehand. The harvest is played in two halves, harvest() up to the result and
// leaveHarvest() back to the machine, so that a test can look at the balance or kill the game in
// between.
class OrchardTest : public FeatureTest {
protected:
    // A fatal failure here keeps the test's body from running, so tests may take the machine as
    // open.
    void SetUp() override {
        ASSERT_TRUE(openMachine(kOrchard));
        // With the day's tasks that these spins would finish paid, so that only the machine moves the
        // balance.
        finishDailyWinTasks();
    }

    // Takes a pointer to the member, so one helper can replace whichever row a test names. The new
    // weights hold for later spins too, which is why tests empty the harvest row again once they
    // have the harvest they want.
    static void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, CsvLevelsInfo::Row weights) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = weights; });
    }
    /// Spins from now on start no harvest, and free spins place no special wilds: the grid is the test's.
    static void playPlainly() {
        setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {});
        setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, {});
    }
    /// Every spin from now on starts the harvest, and plays for this tier.
    static void harvestEverySpin(JACKPOT_TYPE tier) {
        setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {1, 0, 1});
        // The row is all zeros but for its last entry, which stands one place past the tier's own
        // value: a tier of value 2 gives {0, 0, 0, 1}. With a single weight above zero the draw
        // can only fall there. The parentheses matter, as braces would make a row of two entries.
        CsvLevelsInfo::Row tiers(tier + 1, 0);
        tiers.push_back(1);
        setRow(&CsvLevelsInfo::vecJackpotRaseProb, tiers);
    }
    // Reads the pool afresh at each call, so two calls around a wait or a win show how it moved.
    static std::int64_t pool(JACKPOT_TYPE tier) {
        return JackPotCenter::getInstance()->valueInPlay(kOrchard, tier);
    }

    /// Picks apples until the result shows, and gives what it shows.
    std::int64_t harvest() {
        constexpr float kIntroSeconds = 3.6f;
        // A helper that returns a value can't use ASSERT macros, so a harvest that never opens, or
        // never shows its result, comes back as -1. Callers must check the sum, as a real win is
        // above zero.
        if (!waitFor<BonusGameOrchard>()) {
            return -1;
        }
        // The opening has to play out before the first tap, or the taps would come too early to
        // pick anything.
        wait(kIntroSeconds);
        // The apples are gathered once, before the first tap, and each is tapped in turn with a
        // short pause between.
        for (BonusRewardOrchard* apple : findAll<BonusRewardOrchard>()) {
            tap(apple->worldPosition());
            wait(0.2f);
        }
        if (!waitFor<OrchardBonusGameJiesuan>(10)) {
            return -1;
        }
        // The label groups its digits, and std::stoll stops at the first character that is no
        // digit: "1,234,500" would read as 1. Without the commas it reads as 1234500.
        std::string digits = textOf("lab_jackpotwin");
        std::erase(digits, ',');
        return std::stoll(digits);
    }
    /// Dismisses the result, which takes a touch only after two seconds, and returns to the machine.
    bool leaveHarvest() {
        // The first tap comes after one second and must do nothing, so the result has to be there
        // still at 2.1 seconds. Only then does the second tap close it. A result that the early
        // tap dismissed gives false.
        wait(1);
        tap(engine::screenCenter());
        wait(1.1f);
        if (!find<OrchardBonusGameJiesuan>()) {
            return false;
        }
        tap(engine::screenCenter());
        return waitUntil([] { return GameMainLayer::Instance() != nullptr; });
    }
};

TEST_F(OrchardTest, EveryWildFliesToTheTreeAndTheSpinPays) {
    // Only the harvest is turned off here, so that the wilds' flight is followed by an ordinary
    // payment.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {});
    const std::int64_t before = coins();
    startSpin({"01234", "8W834", "01W34"});
    ASSERT_TRUE(
        waitUntil([] { return lineLogic().getNowPlayEffectType() == OrchardRules::kWildsFlyToTree; }));
    const auto fliers = [this] { return findAll<SymbolSpriteUnit>("", &rootLayer()).size(); };
    ASSERT_TRUE(waitUntil([&] { return fliers() > 0; }, 2));
    // The grid holds two wilds, one in each of its lower rows. The count is taken as soon as one
    // flier is seen, so both must be in the air together.
    EXPECT_EQ(fliers(), 2u);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_GT(lastWin(), 0);
    EXPECT_EQ(coins(), before - totalBet() + lastWin());
}

TEST_F(OrchardTest, ASpinIsDebitedStopsOnItsGridPaysItsLinesAndIsSaved) {
    playPlainly();
    const std::int64_t start = coins();
    const std::int64_t win = smallWin();
    ASSERT_GT(win, 0);
    std::vector<int> framesToStop;
    // The same grid is played twice, first left to run out and then stopped by a second press.
    // Everything checked in the loop must come out alike for both; only the number of frames may
    // differ.
    for (const bool stopsEarly : {false, true}) {
        SCOPED_TRACE(stopsEarly ? "stopped early" : "run out");
        const std::int64_t afterBet = coins() - totalBet();
        startSpin(smallWinGrid());
        // The bet leaves the balance as the spin starts, before the reels have stopped or the win
        // is known.
        EXPECT_EQ(coins(), afterBet);
        EXPECT_EQ(textOf("font_total_coin_value"), DataCenter::changeNumToString(afterBet));
        wait(0.25f);
        if (stopsEarly) {
            pressSpin();
        }
        int frames = 0;
        // The increment stands first so that it runs at every poll; its comparison is always true
        // and leaves the decision to the flag.
        ASSERT_TRUE(waitUntil([&] { return ++frames > 0 && screen().spinState().m_bDoneCallBackOver; }));
        framesToStop.push_back(frames);
        ASSERT_TRUE(waitUntilIdle());

        for (int reel = 0; reel < 5; ++reel) {
            // Turns the character of the middle row into the symbol's number: reel 3 reads '3',
            // and '3' - '0' is 3.
            EXPECT_EQ(screen().getReelCopySymbol({1, reel})->symbolType(), "88834"[reel] - '0') << reel;
        }
        EXPECT_EQ(std::ssize(screen().lines().lineNodes()), smallWinLines());
        EXPECT_EQ(lastWin(), win);
        EXPECT_EQ(textOf("font_last_win_value"), DataCenter::changeNumToString(win));
        EXPECT_EQ(coins(), afterBet + win);
        EXPECT_EQ(savedCoins(), coins());
    }
    EXPECT_LT(framesToStop[1], framesToStop[0]);
    EXPECT_EQ(gameState().getTotalSpinNum(), 2) << "a quick stop is no spin of its own";

    kill();
    ASSERT_TRUE(openMachine(kOrchard));
    // Read back after a kill, so it is the stored balance that must hold both spins, each costing
    // a bet and paying the same win.
    EXPECT_EQ(coins(), start + 2 * (win - totalBet()));
    EXPECT_EQ(gameState().getTotalSpinNum(), 2);
}

TEST_F(OrchardTest, AutoSpinRunsUntilTheCoinsAreShort) {
    playPlainly();
    // Enough for exactly three losing spins: the balance goes from three bets to two, one and
    // none.
    setCoins(3 * totalBet());
    holdSpin();
    ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    for (int spin = 1; spin <= 3; ++spin) {
        // Each spin is rigged as the counter reaches it. A spin left to chance could win, and the
        // coins would then last beyond the third.
        ASSERT_TRUE(waitUntil([&] { return screen().visitStats().m_iSpinCountStat == spin; }));
        rig(losingGrid());
    }
    ASSERT_TRUE(waitUntil([] { return gameState().getCurrSpinMode() == SPIN_MODE::Normal; }));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(screen().visitStats().m_iSpinCountStat, 3);
    EXPECT_TRUE(screen().spinState().areGatesOpen());
    EXPECT_EQ(screen().getSpinStage(), SPIN_STAGE_IDLE);
}

TEST_F(OrchardTest, AFreeSpinRoundIsRetriggeredAndBoughtAgain) {
    playPlainly();
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    const int awarded = lineLogic().getFreeSpinCount();
    ASSERT_GT(awarded, 1);
    ASSERT_TRUE(waitUntilIdle());

    // Scatters again on the first free spin add a round's spins to those left.
    ASSERT_TRUE(playNextSpin(scatterGrid()));
    ASSERT_TRUE(waitFor<FreeSpinLayer>());
    const int left = lineLogic().getFreeSpinCount();
    // The first free spin uses one of the round's spins and adds a full award: with 8 awarded, 8 -
    // 1 + 8 leaves 15.
    EXPECT_EQ(left, 2 * awarded - 1);
    ASSERT_TRUE(waitUntilIdle());
    const std::int64_t retriggerWin = lastWin();
    for (int spin = 0; spin < left; ++spin) {
        ASSERT_TRUE(playNextSpin(spin == 0 ? smallWinGrid() : losingGrid())) << spin << describe();
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>()) << describe();
    // Only the first of the remaining spins wins, so the round's total is what it held after the
    // retrigger plus one small win.
    const std::int64_t firstTry = retriggerWin + smallWin();
    EXPECT_EQ(textOf("lab_coin"), DataCenter::changeNumToString(firstTry));
    EXPECT_EQ(unpaidWin(), firstTry) << "nothing is paid before the result";

    ASSERT_TRUE(buyRepeatTime()) << describe();
    // Read after the repeat is bought, so that the later comparison covers only what the round
    // itself pays.
    const std::int64_t balance = coins();
    ASSERT_TRUE(tapMember("remenu"));
    int played = 0;
    // The bound keeps a round that never ends from looping forever. A round that ends early fails
    // the count below, and one that runs on fails the wait for its result.
    while (!find<FreespinOver>() && played < awarded) {
        ASSERT_TRUE(playNextSpin(smallWinGrid())) << played << describe();
        ++played;
    }
    EXPECT_EQ(played, awarded) << "a repeat has the spins that the round began with";
    ASSERT_TRUE(waitFor<FreespinOver>());
    EXPECT_EQ(coins(), balance);
    ASSERT_TRUE(waitUntil([&] { return tapMember("remenu"); }));
    ASSERT_TRUE(waitUntilIdle());
    // The tries aren't added up: with 500 from the first and 8 wins of 50 from the second, 500 is
    // paid, not 900.
    EXPECT_EQ(coins(), balance + std::max(firstTry, awarded * smallWin())) << "the better try is paid";
    EXPECT_EQ(savedCoins(), coins());
}

TEST_F(OrchardTest, AnEffectWithNothingToShowHandsTheQueueBack) {
    // The grid has been given nothing for these effects to act on. Each must still report itself
    // finished, or the queue would stand still and the wait would run out.
    playEffects({OrchardRules::kWildsFlyToTree, OrchardRules::kSpecialWilds});
    EXPECT_TRUE(waitUntilIdle(10));
}

TEST_F(OrchardTest, TheJackpotGrowsByTheClockIsWonOnceAndStartsAgain) {
    constexpr std::int64_t kTenMinutes = 600;
    harvestEverySpin(JACKPOT_MINOR);
    // From its least, where a win starts it again: ten minutes' growth stays short of its most, past which it
    // would begin again, as it may from wherever the draw of the profile's start left it.
    JackPotCenter::getInstance()->resetCurrentJackpotData(kOrchard, JACKPOT_MINOR, true);
    const std::int64_t grown = pool(JACKPOT_MINOR);
    skipTime(kTenMinutes);
    EXPECT_GT(pool(JACKPOT_MINOR), grown);
    wait(0.2f);
    EXPECT_EQ(textOf("lab_minor"), DataCenter::changeNumToString(pool(JACKPOT_MINOR)));

    const std::int64_t before = coins();
    startSpin({"01234", "0W234", "01234"});
    // The pool starts again in the write that pays what it gave, which stores nothing of either before.
    const std::string poolTime = JackPotCenter::getJackpotTimestampKey(
        JACKPOT_MINOR, JackPotCenter::getInstance()->getJackpotLinkNameForMap(kOrchard));
    const std::int64_t poolTimeBefore = engine::Settings::shared().getInt64(poolTime);
    std::optional<std::string> storedCoins;
    // Keeps only the first balance seen before a payment, as later payments in the same harvest
    // would otherwise overwrite it. The stored balance must then lack the win, and the pool's
    // stored time must still be the old one.
    RewardMarks::shared().onMoment = [&](RewardMarks::Moment moment) {
        if (moment == RewardMarks::Moment::BeforePayment && !storedCoins) {
            storedCoins = UserDataCenter::getData("coinNum");
            EXPECT_EQ(engine::Settings::shared().getInt64(poolTime), poolTimeBefore);
        }
    };
    const std::int64_t win = harvest();
    // Cleared before the next ASSERT can leave the test, because the callback refers to local
    // variables.
    RewardMarks::shared().onMoment = nullptr;
    ASSERT_GT(win, grown);
    EXPECT_EQ(storedCoins, std::to_string(before - totalBet()))
        << "the pool and its payment were stored apart";
    EXPECT_NE(engine::Settings::shared().getInt64(poolTime), poolTimeBefore);
    // Every apple has shown its tier, three of each.
    for (const JACKPOT_TYPE tier : {JACKPOT_MINI, JACKPOT_MINOR, JACKPOT_MAJOR, JACKPOT_GRAND}) {
        EXPECT_EQ(
            std::ranges::count(findAll<BonusRewardOrchard>(), tier, &BonusRewardOrchard::getJackpotType), 3);
    }
    EXPECT_EQ(coins(), before - totalBet() + win);
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_LT(pool(JACKPOT_MINOR), win) << "it starts again from its least";

    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {});
    ASSERT_TRUE(leaveHarvest());
    ASSERT_TRUE(waitUntilIdle());
    // Returning to the machine must not pay the jackpot a second time.
    EXPECT_EQ(coins(), before - totalBet() + win);
    EXPECT_EQ(lastWin(), win);
    EXPECT_EQ(screen().visitStats().m_lServerWinTotalA, win);
}

/// The tree comes down over the reels as it starts the harvest, and is back in its place as the harvest
/// opens, where it came back over the reels as the machine did.
TEST_F(OrchardTest, TheMachineComesBackFromTheHarvestWithTheTreeInItsPlace) {
    // Gives the highest edge of the tree's art that can be seen, skipping hidden and fully
    // transparent sprites. The search starts from lowest(), since min() of a float is the smallest
    // positive number and would hide edges below zero.
    const auto treeTop = [this] {
        float top = std::numeric_limits<float>::lowest();
        for (SymbolSpriteUnit* tree : findAll<SymbolSpriteUnit>()) {
            if (tree->getCCBName().find("_12") != std::string::npos) {
                for (const engine::Sprite* art : findAll<engine::Sprite>("", tree)) {
                    if (art->isVisible() && art->opacity() > 0) {
                        top = std::max(top, art->worldBounds().maxY());
                    }
                }
            }
        }
        return top;
    };
    const float inPlace = treeTop();
    harvestEverySpin(JACKPOT_MINI);
    startSpin({"01234", "0W234", "01234"});
    ASSERT_GE(harvest(), 0);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {});
    ASSERT_TRUE(leaveHarvest());
    EXPECT_NEAR(treeTop(), inPlace, 1);
}

TEST_F(OrchardTest, AJackpotInFreeSpinsJoinsTheRoundsWinOnly) {
    harvestEverySpin(JACKPOT_MINI);
    // The special wild that a harvest brings in free spins multiplies, and adds no spins to the round.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(0));
    // Spins that scatters drawn on the way add to the round would play unrigged, and their wins join it.
    drawNoScatters();
    const std::int64_t before = coins();
    // Two spins are enough: the first brings the harvest and the second, a losing one, ends the
    // round.
    awardFreeSpins(2);
    ASSERT_TRUE(waitUntil(reelsTurn));
    rig(losingGrid());
    // Emptied only once the reels turn, when this spin already has its harvest, so that the spin
    // after it brings none.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {});
    const std::int64_t win = harvest();
    ASSERT_GT(win, 0);
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(unpaidWin(), win);

    ASSERT_TRUE(leaveHarvest());
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 1);
    ASSERT_TRUE(playNextSpin(losingGrid()) && waitForPopup<RewardFreespinOver>());
    EXPECT_EQ(textOf("lab_coin"), DataCenter::changeNumToString(win));
    ASSERT_TRUE(tapMember("item_collect") && waitUntilIdle());
    // No bet is taken off, as free spins cost nothing, and the jackpot arrives only when the
    // round's result is collected.
    EXPECT_EQ(coins(), before + win);
}

TEST_F(OrchardTest, AJackpotOfARoundThatTheGameLeftIsPaidOnTheNextLaunch) {
    harvestEverySpin(JACKPOT_MINI);
    const std::int64_t before = coins();
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(reelsTurn));
    rig(losingGrid());
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {});
    const std::int64_t win = harvest();
    ASSERT_GT(win, 0);

    // The round is cut off with its jackpot won but unpaid. Opening the machine again must move
    // that sum to the balance and leave nothing owed.
    kill();
    ASSERT_TRUE(openMachine(kOrchard));
    EXPECT_EQ(coins(), before + win);
    EXPECT_EQ(unpaidWin(), 0);
}

/// A kill at any moment of the write that takes the harvest's jackpot, on a paid spin and in free spins: the
/// next launch finds the jackpot paid and its pool started again, or neither.
TEST_F(OrchardTest, AJackpotKilledAtAnyMomentOfItsWriteIsPaidOnceOrNotAtAll) {
    for (const bool inFreeSpins : {false, true}) {
        SCOPED_TRACE(inFreeSpins ? "in free spins" : "on a paid spin");
        harvestEverySpin(JACKPOT_MINI);
        const std::string poolTime = JackPotCenter::getJackpotTimestampKey(
            JACKPOT_MINI, JackPotCenter::getInstance()->getJackpotLinkNameForMap(kOrchard));
        // This is the stored time of the pool, not its amount. A changed time is the sign that the
        // pool started again.
        const std::int64_t fullPool = settings().getInt64(poolTime);
        const std::int64_t before = coins();
        // The balance if the jackpot is lost to the kill: a paid spin has already taken its bet,
        // while a free spin has taken nothing.
        const std::int64_t unpaid = inFreeSpins ? before : before - totalBet();
        if (inFreeSpins) {
            awardFreeSpins(3);
            ASSERT_TRUE(waitUntil(reelsTurn));
            rig(losingGrid());
        } else {
            startSpin({"01234", "0W234", "01234"});
        }
        setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {});
        // Set up after the spin has started and stopped right after the harvest, so that the
        // moments it keeps belong to the harvest's payment and not to the bet.
        KilledMoments moments(profile());
        const std::int64_t win = harvest();
        moments.stop();
        ASSERT_GT(win, 0);
        const std::int64_t restartedPool = settings().getInt64(poolTime);
        // If both times were equal, the check after each restore couldn't tell a restarted pool
        // from an untouched one.
        ASSERT_NE(restartedPool, fullPool);

        for (const KilledMoments::Moment moment : KilledMoments::kAll) {
            kill();
            ASSERT_TRUE(moments.restore(moment)) << nameOf(moment);
            ASSERT_TRUE(openMachine(kOrchard));
            // Only the moment before the payment may lack the jackpot. At every other one the win
            // and the restarted pool must both be there.
            const bool paid = moment != KilledMoments::Moment::BeforePayment;
            EXPECT_EQ(coins(), unpaid + (paid ? win : 0)) << nameOf(moment);
            EXPECT_EQ(unpaidWin(), 0) << nameOf(moment);
            EXPECT_EQ(settings().getInt64(poolTime), paid ? restartedPool : fullPool) << nameOf(moment);
        }
    }
}

TEST_F(OrchardTest, BigAndMegaWinsCountUpAndTheWheelMultipliesThemOnce) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {});
    struct Case {
        Grid grid;
        const char* title;
        int kind;        ///< 0 big, 1 mega.
        int least, most; ///< Total bets won.
    };
    const Case cases[] = {
        {{"55534", "55534", "55534"}, "BIG WIN", 0, 8, 16},
        {{"00000", "00000", "00000"}, "MEGA WIN", 1, 16, 1'000'000},
    };
    for (const Case& win : cases) {
        SCOPED_TRACE(win.title);
        const std::int64_t before = coins();
        startSpin(win.grid);
        ASSERT_TRUE(waitForPopup<BigAndMegaLayer>());
        const std::int64_t won = lastWin();
        EXPECT_GE(won, win.least * totalBet());
        // The upper bound is left out of the range, so a win of exactly 16 bets counts as mega and
        // not as big.
        EXPECT_LT(won, win.most * totalBet());
        EXPECT_EQ(gameState().spin.bigOrMegaKind, win.kind);
        // The whole win is in the balance while the popup is still up, so the count is only for
        // show.
        EXPECT_EQ(coins(), before - totalBet() + won);

        // A touch finishes the count at once, and the win box under the popup says the same.
        tap(engine::screenCenter() + engine::Vec2{0, 200});
        EXPECT_THAT(texts(find("lab_node")), testing::ElementsAre(DataCenter::changeNumToString(won)));
        EXPECT_EQ(textOf("font_last_win_value"), DataCenter::changeNumToString(won));

        ASSERT_TRUE(multiplyTheWin());
        // Two and a half times the win in whole coins. Multiplying first keeps the half: 1001
        // gives 5005 / 2 = 2502, where 5 / 2 taken first would give 2002.
        const std::int64_t multiplied = won * 5 / 2;
        EXPECT_EQ(coins(), before - totalBet() + multiplied);
        ASSERT_TRUE(tapLabel("COLLECT"));
        wait(1);
        EXPECT_FALSE(find<BigWinEnhance>());
        EXPECT_EQ(coins(), before - totalBet() + multiplied);
        // What follows, such as a level's prize, is no part of the win.
        ASSERT_TRUE(waitUntilIdle());
        EXPECT_EQ(savedCoins(), coins());
    }
}

TEST_F(OrchardTest, TheShareBoxTicksWithoutLockingTheButtonsAndCollectingShares) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {});
    startSpin({"00000", "00000", "00000"});
    ASSERT_TRUE(waitForPopup<BigAndMegaLayer>());
    tap(engine::screenCenter() + engine::Vec2{0, 200});
    // The box may start either way. Two taps must bring it back to this state, the second proving
    // that the first left the button usable, and a third tap follows only if it began unticked, so
    // that it is ticked at COLLECT.
    const bool ticked = settings().getBool(WinPopup::kShareKey);
    ASSERT_TRUE(tapMember("share"));
    ASSERT_TRUE(tapMember("share"));
    EXPECT_EQ(settings().getBool(WinPopup::kShareKey), ticked);
    if (!ticked) {
        ASSERT_TRUE(tapMember("share"));
    }
    ASSERT_TRUE(tapLabel("COLLECT"));
    EXPECT_TRUE(waitUntilIdle());
    EXPECT_EQ(platform.count("share"), 1);
}

TEST_F(OrchardTest, TheHarvestsResultFitsANarrowWindow) {
    kill();
    // The window's size is set between the kill and the reopening, so that the machine is laid out
    // for it from the start.
    options.window = {1024, 768};
    ASSERT_TRUE(openMachine(kOrchard));
    harvestEverySpin(JACKPOT_MINI);
    startSpin(losingGrid());
    ASSERT_GT(harvest(), 0);
    // The heights cancel out, leaving 1024 / 1370, or about 0.747: the result shrinks by as much
    // as the window is narrower than 1370.
    EXPECT_NEAR(find<OrchardBonusGameJiesuan>()->scale(), (1024.0f / 768) / (1370.0f / 768), 0.01f);
}

} // namespace
