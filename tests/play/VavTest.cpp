// Vav played whole: medals flying into the row of six, the full row's reward collected and paid once, or
// taken to the multiplier wheel, the medals that found the row full flying in after it, and the wild reel of
// free spins.

#include "devtools/TestSlotProg.h"
#include "engine/io/Settings.h"
#include "lines/ResultGrid.h"
#include "machine/screen/TestSpinPath.h"
#include "machine/wins/BigWinEnhance.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "rewards/Privileges.h"
#include "state/UserDataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Pixels.h"
#include "themes/retired/vav/BonusRioReward.h"
#include "themes/retired/vav/RioGameLayer.h"

using namespace machine;

namespace {

/// Two medals, on the first and the last reel.
const MachineTest::Grid kTwoMedals{"B1234", "56781", "2345B"};
/// Three medals.
const MachineTest::Grid kThreeMedals{"B1234", "5B781", "2345B"};

class VavTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Vav"));
        finishDailyWinTasks();
        everyMedalGold();
    }

    /// Every medal is gold.
    static void everyMedalGold() {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomBonusType = {1, 1, 0, 0};
        });
    }

    static RioGameLayer& vav() { return dynamic_cast<RioGameLayer&>(screen()); }

    static int placedMedals() {
        return static_cast<int>(std::ranges::count_if(
            vav().medalRow(), [](const BonusCollectInfo& slot) { return slot.placed.get() != nullptr; }));
    }

    /// Five gold medals already rest in the row.
    static void fillFiveSlots() {
        for (int slot = 0; slot < 5; ++slot) {
            vav().setInitCreateFixUnit(slot, RIO_GOLD);
        }
    }

    /// Spins onto the grid and waits for the reward of a full row; gives the reward's popup.
    BonusRioReward* spinToTheReward(const Grid& grid) {
        fillFiveSlots();
        pressSpin();
        rigRewritten(grid);
        return waitForPopup<BonusRioReward>(20);
    }
};

TEST_F(VavTest, EveryMedalFliesIntoTheNextSlotAndTheRowIsSaved) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten(kTwoMedals);
    // The reels keep the medals that have left.
    ASSERT_TRUE(waitUntil([] { return vav().medalRow()[1].kind != RIO_EMPTY; }, 20)) << describe();
    const SymbolSpriteUnit* left = vav().reelLayer(0)->getSpUnitInRow(2);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getCCBName(), "Socre_Riogold.ccbi");
    ASSERT_TRUE(waitUntil([] { return placedMedals() == 2; }, 20)) << describe();
    const auto& row = vav().medalRow();
    EXPECT_EQ(row[0].kind, RIO_GOLD);
    EXPECT_EQ(row[1].kind, RIO_GOLD);
    EXPECT_EQ(row[2].kind, RIO_EMPTY);
    EXPECT_EQ(settings().getString(GameModeRio::kRowKey), "003333");
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + lastWin()) << "a spin of medals pays its lines once";
    EXPECT_FALSE(vav().rewardShowing());
}

TEST_F(VavTest, TheMedalsInTheRowAreThePlayersStillWhenTheGameComesBack) {
    pressSpin();
    rigRewritten(kTwoMedals);
    ASSERT_TRUE(waitUntil([] { return placedMedals() == 2; }, 20)) << describe();
    ASSERT_TRUE(idlePastBigWins());
    ASSERT_TRUE(restart());
    ASSERT_TRUE(GameMainLayer::Instance());
    wait(2);
    EXPECT_EQ(placedMedals(), 2) << "the two medals rest in the row again";
    EXPECT_EQ(vav().medalRow()[0].kind, RIO_GOLD);
    EXPECT_EQ(vav().medalRow()[1].kind, RIO_GOLD);
    EXPECT_EQ(vav().medalRow()[2].kind, RIO_EMPTY);
    // The next medals join them.
    everyMedalGold();
    pressSpin();
    rigRewritten(kTwoMedals);
    ASSERT_TRUE(waitUntil([] { return placedMedals() == 4; }, 20)) << describe();
    EXPECT_EQ(settings().getString(GameModeRio::kRowKey), "000033");

    // A full row was being paid, or was paid since; a row that is not six kinds is no row: both start empty.
    for (const char* saved : {"000000", "0123", "01x333", "0033334"}) {
        settings().setString(GameModeRio::kRowKey, saved);
        ASSERT_TRUE(restart());
        wait(2);
        EXPECT_EQ(placedMedals(), 0) << saved;
        EXPECT_TRUE(std::ranges::all_of(vav().medalRow(), [](const BonusCollectInfo& slot) {
            return slot.kind == RIO_EMPTY;
        })) << saved;
        EXPECT_EQ(settings().getString(GameModeRio::kRowKey), "333333") << saved;
    }
}

TEST_F(VavTest, AFullRowPaysItsMedalsOnceAndTheMedalsThatWaitedFlyInAfter) {
    const std::int64_t before = coins() - totalBet();
    BonusRioReward* popup = spinToTheReward(kThreeMedals);
    ASSERT_NE(popup, nullptr) << describe();
    const std::int64_t lineWin = lastWin();
    EXPECT_EQ(popup->getGoldNum(), 6);
    EXPECT_EQ(popup->getSliverNum(), 0);
    EXPECT_EQ(popup->getCopperNum(), 0);
    const std::int64_t reward = totalBet() * 18 / 10;
    EXPECT_EQ(popup->rewardCoin(), reward) << "six gold medals: 1.8 total bets";
    EXPECT_EQ(popup->getRioCollectNum(), lineWin + reward);
    EXPECT_EQ(vav().pendingMedals(), 2U) << "the two medals after the sixth wait";

    tapLabel("COLLECT");
    EXPECT_TRUE(vav().rewardShowing()) << "the buttons wait for the entrance";
    ASSERT_TRUE(waitUntil([&] { return popup->getCanTouch(); }, 5));
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([] { return !vav().rewardShowing(); }, 5));
    EXPECT_EQ(coins(), before + lineWin + reward);
    EXPECT_EQ(lastWin(), lineWin + reward);
    ASSERT_TRUE(waitUntil([] { return placedMedals() == 2; }, 10))
        << "the waiting medals fill the emptied row";
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before + lineWin + reward) << "and nothing is paid again";
    EXPECT_EQ(vav().medalRow()[2].kind, RIO_EMPTY);
}

TEST_F(VavTest, AKillWhileTheRowsRewardIsShownIsPaidOnceAtTheNextLaunch) {
    const auto owed = [] { return UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(); };
    // Killed as the sixth medal flies, and with the popup up: the launch pays the reward; the row starts
    // empty.
    for (const bool popupUp : {false, true}) {
        SCOPED_TRACE(popupUp ? "the popup up" : "the sixth medal flying");
        const std::int64_t reward = totalBet() * 18 / 10;
        fillFiveSlots();
        pressSpin();
        rigRewritten(kTwoMedals);
        if (popupUp) {
            ASSERT_NE(waitForPopup<BonusRioReward>(20), nullptr) << describe();
        } else {
            ASSERT_TRUE(waitUntil([] { return vav().medalRow()[5].kind != RIO_EMPTY; }, 20)) << describe();
            ASSERT_EQ(placedMedals(), 5) << "still in flight";
        }
        EXPECT_EQ(owed(), reward);
        EXPECT_EQ(settings().getString(GameModeRio::kRowKey), "000000");
        const std::int64_t stored = savedCoins();
        kill();
        ASSERT_TRUE(openMachine("Vav"));
        everyMedalGold();
        EXPECT_EQ(coins(), stored + reward);
        EXPECT_EQ(owed(), 0);
        wait(2);
        EXPECT_EQ(placedMedals(), 0);
        EXPECT_EQ(settings().getString(GameModeRio::kRowKey), "333333");
    }
    // The collect pays the reward and clears what was owed in one write: a kill after it pays nothing again.
    BonusRioReward* popup = spinToTheReward(kTwoMedals);
    ASSERT_NE(popup, nullptr) << describe();
    ASSERT_TRUE(waitUntil([&] { return popup->getCanTouch(); }, 5));
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([] { return !vav().rewardShowing(); }, 5));
    EXPECT_EQ(owed(), 0);
    const std::int64_t paid = savedCoins();
    EXPECT_EQ(paid, coins());
    kill();
    ASSERT_TRUE(openMachine("Vav"));
    EXPECT_EQ(coins(), paid);
}

TEST_F(VavTest, TheWheelMultipliesTheSpinsWholeWinAndTheMachineGoesOn) {
    const std::int64_t before = coins() - totalBet();
    BonusRioReward* popup = spinToTheReward(kTwoMedals);
    ASSERT_NE(popup, nullptr) << describe();
    const std::int64_t lineWin = lastWin();
    const std::int64_t reward = popup->rewardCoin();
    const std::int64_t whole = popup->getRioCollectNum();
    ASSERT_TRUE(waitUntil([&] { return popup->getCanTouch(); }, 5));
    Privileges::grant(PrizeKind::MultiplierWheels, 1);
    ASSERT_TRUE(tapLabel("MULTIPLY"));
    ASSERT_TRUE(waitForPopup<BigWinEnhance>());
    EXPECT_EQ(coins(), before + lineWin + reward) << "the reward is paid as the wheel opens";
    scriptDraws({30});
    ASSERT_TRUE(tapLabel("SPIN"));
    wait(12);
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return !vav().rewardShowing() && !find<BigWinEnhance>(); }, 10))
        << describe();
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before + lineWin + reward + whole * 3 / 2) << "the wheel pays what it adds, once";
    EXPECT_FALSE(vav().rewardPopup());
}

TEST_F(VavTest, InFreeSpinsTheRowsRewardJoinsTheRoundOnce) {
    // The wild reel stands where no medal lies.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 1};
    });
    awardFreeSpins(3);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    const std::int64_t before = coins();
    fillFiveSlots();
    rigRewritten(kTwoMedals);
    auto* popup = waitForPopup<BonusRioReward>(20);
    ASSERT_NE(popup, nullptr) << describe();
    const std::int64_t roundWin = lastWin();
    ASSERT_TRUE(waitUntil([&] { return popup->getCanTouch(); }, 5));
    const std::int64_t reward = popup->rewardCoin();
    EXPECT_EQ(reward, totalBet() * 18 / 10);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), roundWin + reward)
        << "a kill now pays the round so far with the reward";
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([] { return !vav().rewardShowing(); }, 5));
    EXPECT_EQ(lastWin(), roundWin + reward) << "the reward joins the round, and the lines are not paid again";
    EXPECT_EQ(coins(), before) << "the round's result pays it";
}

TEST_F(VavTest, FreeSpinsTurnADrawnReelWhollyWild) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 1};
    });
    awardFreeSpins(3);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    rigRewritten(losingGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(grid::at({.x = row, .y = 2}), SYMBOL_WILD);
    }
    EXPECT_EQ(grid::at({.x = 0, .y = 1}), SYMBOL_SCORE_8) << "no other reel changes";
}

/// The measuring run pays each medal its share of a full row's reward as it lands, to the balance or, in free
/// spins, into the round's win, and counts what it paid.
TEST_F(VavTest, TheMeasuringRunPaysAndCountsEveryMedal) {
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
    ASSERT_TRUE(harness);
    setCoins(1'000'000'000);
    int medalSpins = 0;
    int rounds = 0;
    for (int spin = 0; spin < 400; ++spin) {
        const std::int64_t before = coins();
        const std::int64_t wonBefore = gameState().getTestTotalWinCoin();
        const int freeSpinsBefore = gameState().getTestFreeSpinCount();
        ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin());
        const std::int64_t won = gameState().getTestTotalWinCoin() - wonBefore;
        ASSERT_EQ(coins() - before, won - totalBet()) << "spin " << spin;
        if (gameState().getTestFreeSpinCount() > freeSpinsBefore) {
            ++rounds;
            continue;
        }
        // Every medal is gold: 0.3 total bets each, beside what the lines paid.
        const auto medals = static_cast<std::int64_t>(vav().rules().rules().getBonusPos().size());
        medalSpins += medals > 0 ? 1 : 0;
        ASSERT_GE(won, medals * totalBet() * 3 / 10) << "spin " << spin;
    }
    EXPECT_GT(medalSpins, 0);
    EXPECT_GT(rounds, 0);
}

// An empty slot of the row shows the round place of the medal that will rest there, rimmed in gold as wide as
// that medal and lighter than the recess round it, where the six slots stood as bare dark boxes.
TEST_F(VavTest, AnEmptySlotShowsTheRingOfItsMedalsPlace) {
    // The slot's side and the medal's, in the layout's points: the ring lies just inside the medal's edge.
    constexpr float kSlot = 76;
    constexpr float kMedal = 68;
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    const engine::Image picture = drawScene(*surface);
    // How much lighter the ring is than the recess in the middle, of 255 in each colour added.
    constexpr int kLighter = 90;
    const auto lightness = [&](engine::Vec2 at) {
        const engine::Color seen =
            picture.pixel(static_cast<int>(at.x), picture.height() - 1 - static_cast<int>(at.y));
        return seen.r + seen.g + seen.b;
    };
    for (int slot = 0; slot < RioGameLayer::kSlots; ++slot) {
        const engine::Node* place = vav().medalRow()[static_cast<std::size_t>(slot)].slot.get();
        ASSERT_NE(place, nullptr);
        const engine::Vec2 middle = place->parent()->toWorld(place->position());
        const float scale = place->parent()->toWorld({kSlot, 0}).x - place->parent()->toWorld({0, 0}).x;
        // Out from the middle, above, below and to each side, the ring is crossed somewhere near the medal's
        // edge.
        for (const engine::Vec2 way : {engine::Vec2{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            bool crossed = false;
            for (float out = kMedal / 2 - 6; out <= kMedal / 2 + 1 && !crossed; out += 0.5f) {
                const engine::Vec2 at = middle + way * (out * scale / kSlot);
                crossed = lightness(at) >= lightness(middle) + kLighter;
            }
            EXPECT_TRUE(crossed) << "slot " << slot << " towards " << way.x << ", " << way.y;
        }
    }
}

} // namespace
