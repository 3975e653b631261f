#include "engine/core/Random.h"
#include "engine/scene/InputDispatcher.h"
#include "machine/screen/BalanceDisplay.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/SpinState.h"
#include "machine/wins/WinCelebrations.h"
#include "rewards/AppRewardVideoControl.h"
#include "rewards/DoubleWinCoinVideo.h"
#include "rewards/LevelUpBonusLayer.h"
#include "rewards/LuckyVideoLayer.h"
#include "rewards/NoRewardVideo.h"
#include "rewards/VideoReward.h"
#include "store/NoCoinProcessManager.h"
#include "tests/rewards/RewardTest.h"
#include "util/JniGameForAndroidNS.h"

namespace {

class RewardedVideoTest : public RewardTest {
protected:
    void SetUp() override {
        platform.videoReady = true;
        ASSERT_TRUE(openMachine());
    }

    /// Wins an ordinary amount until the offer comes, and gives the last win.
    std::int64_t winUntilOffered() {
        for (int spins = 0; spins < 12 && !find<DoubleWinCoinVideo>(); ++spins) {
            state().setCurrLevelExper(0);
            startSpin({"01234", "00034", "11234"});
            waitUntilIdle();
        }
        wait(1);
        return std::stoll(state().getLastWin());
    }

    void playLevelUpGame() {
        state().setCurrLevelIdx(9, false);
        playEffects({EFFECT_LEVELUP});
        ASSERT_TRUE(waitFor<LevelUpBonusLayer>());
        wait(2);
        tapMember("menu_play");
        wait(7);
    }

    /// The next video is another feature's, and must pay that feature's coins and nothing else.
    void expectUnrelatedVideoToPay() {
        platform.videoReady = true;
        const std::int64_t before = coins();
        LuckyVideoLayer::open(LevelBgLayer::Instance());
        wait(1);
        tapLabel("WATCH VIDEO");
        platform.finishVideo();
        ASSERT_TRUE(waitFor<VideoReward>(2));
        wait(1);
        tapLabel("COLLECT");
        EXPECT_EQ(coins(), before + VideoReward::kMachineCoins);
    }
};

TEST_F(RewardedVideoTest, DoublesAWinOnce) {
    const std::int64_t win = winUntilOffered();
    ASSERT_TRUE(find<DoubleWinCoinVideo>()) << "wins of " << win;
    const std::int64_t before = coins();
    tapLabel("WATCH VIDEO");
    platform.finishVideo();
    wait(2);
    EXPECT_EQ(savedCoins(), before + win);
    EXPECT_FALSE(find<VideoReward>());
    expectUnrelatedVideoToPay();
}

// The host may tell of a video's end twice, or of one that the game never asked for: only the end of the
// video asked for rewards.
TEST_F(RewardedVideoTest, AVideosEndToldAgainOrUnaskedPaysNothing) {
    const std::int64_t before = coins();
    platform.finishVideo();
    wait(2);
    EXPECT_FALSE(find<VideoReward>());

    LuckyVideoLayer::open(LevelBgLayer::Instance());
    wait(1);
    tapLabel("WATCH VIDEO");
    platform.finishVideo();
    ASSERT_TRUE(waitFor<VideoReward>(2));
    wait(1);
    tapLabel("COLLECT");
    wait(1);
    EXPECT_EQ(coins(), before + VideoReward::kMachineCoins);
    platform.finishVideo();
    wait(2);
    EXPECT_FALSE(find<VideoReward>()) << "the same video's end, told again";
    EXPECT_EQ(coins(), before + VideoReward::kMachineCoins);
}

// The sources that take turns ask the host for their video themselves: its end is awaited all the same, and
// told once.
TEST_F(RewardedVideoTest, AVideoOfTheSourcesInTurnIsAwaitedOnce) {
    int ends = 0;
    scene()->observe(JniGameForAndroidNS::kMsgVideoReward, [&ends](const engine::Payload&) { ++ends; });
    AppRewardVideoControl::SharedAppRewardVideoControl()->appShowRewardVideo();
    ASSERT_EQ(platform.count("showRewardVideo"), 1);
    for (int told = 0; told < 2; ++told) {
        platform.finishVideo();
        wait(1);
        EXPECT_EQ(ends, 1) << "told " << told + 1 << " times";
    }
}

TEST_F(RewardedVideoTest, AFingerThatStopsTheReelsStartsNoSpinUnderTheOffer) {
    const Grid win{"01234", "00034", "11234"};
    // The frames from the press until the last reel lands, alike for every spin: no scatters or bonus
    // symbols drawn beneath a rigged grid lengthen one's reels.
    drawNoScatters();
    drawNoBonus();
    int runningFrames = 0;
    bool ran = false;
    startSpin(win);
    ASSERT_TRUE(waitUntil([&] {
        ++runningFrames;
        ran |= screen().getSpinStage() == SPIN_STAGE_RUNNING;
        return ran && screen().getSpinStage() != SPIN_STAGE_RUNNING;
    }));
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_TRUE(closes<DoubleWinCoinVideo>(15));

    const engine::Vec2 button = find("spin_button")->worldPosition();
    for (int spins = 0; spins < 12 && !find<DoubleWinCoinVideo>(); ++spins) {
        state().setCurrLevelExper(0);
        startSpin(win);
        step(runningFrames - 3);
        ASSERT_EQ(screen().getSpinStage(), SPIN_STAGE_RUNNING);
        // Down as the reels land, and still down, short of a hold, when the offer takes the shield away.
        engine::InputDispatcher::get().touchBegan(button);
        const bool offered = waitUntil([this] { return find<DoubleWinCoinVideo>() != nullptr; }, 0.8f);
        const int before = state().getTotalSpinNum();
        const std::int64_t balance = coins();
        engine::InputDispatcher::get().touchEnded(button);
        step();
        if (offered) {
            EXPECT_EQ(state().getTotalSpinNum(), before);
            EXPECT_EQ(coins(), balance);
            EXPECT_EQ(screen().getSpinStage(), SPIN_STAGE_IDLE);
            EXPECT_TRUE(find<DoubleWinCoinVideo>());
            return;
        }
        // With no offer the lift was a tap, and spun: that spin loses, so that nothing it draws holds it up.
        if (screen().getSpinStage() != SPIN_STAGE_IDLE) {
            rig(losingGrid());
        }
        ASSERT_TRUE(waitUntilIdle());
    }
    FAIL() << "no offer came";
}

TEST_F(RewardedVideoTest, ADoubleWinWithoutAVideoLeavesNothingPending) {
    winUntilOffered();
    platform.videoReady = false;
    tapLabel("WATCH VIDEO");
    ASSERT_TRUE(find<NoRewardVideo>());
    wait(1);
    tapLabel("OK");
    expectUnrelatedVideoToPay();
}

TEST_F(RewardedVideoTest, OnlyWinsInsideTheWindowCountTowardsAnOffer) {
    wait(1);
    ASSERT_TRUE(state().getNoCoinProcessManager()->getHasVideo());
    SpinWin& win = screen().spinWin();
    win.fLastWinBetNumRatio = 1;
    const auto celebrate = [&](std::int64_t amount, int times) {
        for (int time = 0; time < times && !find<DoubleWinCoinVideo>(); ++time) {
            // The end of the effects puts the win away.
            win.m_lWinCoin = amount;
            screen().celebrations().playNormalWinEffect();
        }
    };
    celebrate(200'000, 12);
    celebrate(800'000, 12);
    EXPECT_FALSE(find<DoubleWinCoinVideo>());

    // Every qualifying win counts, also inside the pause between offers, so the first one after it offers.
    settings().setInt64(DoubleWinCoinVideo::kNextTimeKey, DataCenter::getCurrSystemTime() + 300);
    celebrate(200'001, 9);
    EXPECT_FALSE(find<DoubleWinCoinVideo>());
    settings().setInt64(DoubleWinCoinVideo::kNextTimeKey, 0);
    celebrate(799'999, 1);
    EXPECT_TRUE(find<DoubleWinCoinVideo>());
    EXPECT_EQ(screen().balance().m_lAddCoinTipNum, 799'999);
}

// The count drawn at an offer comes from the decoration's stream: an offer waits on the wall clock and on a
// video being ready, so a draw of the game's there would make the spins after it hang on how long the player
// waited.
TEST_F(RewardedVideoTest, TheWinsAnOfferTakesAreDrawnAsTheScreenIsBuiltAndAgainAtEachOffer) {
    wait(1);
    ASSERT_TRUE(state().getNoCoinProcessManager()->getHasVideo());
    SpinWin& win = screen().spinWin();
    win.fLastWinBetNumRatio = 1;
    const auto celebrate = [&] {
        win.m_lWinCoin = 300'000;
        screen().celebrations().playNormalWinEffect();
    };
    // The first count was drawn with the screen, so a win that qualifies and brings no offer draws nothing.
    const std::uint32_t next = engine::rng().peek(0);
    engine::Random::decoration().script({0});
    settings().setInt64(DoubleWinCoinVideo::kNextTimeKey, DataCenter::getCurrSystemTime() + 300);
    celebrate();
    EXPECT_EQ(engine::Random::decoration().scriptedLeft(), 1u);
    settings().setInt64(DoubleWinCoinVideo::kNextTimeKey, 0);
    int wins = 1;
    for (; wins < 9 && !find<DoubleWinCoinVideo>(); ++wins) {
        celebrate();
    }
    ASSERT_TRUE(find<DoubleWinCoinVideo>());
    EXPECT_GE(wins, 5) << "the count drawn with the screen asks for five to nine wins";
    // The offer draws the next count at once, and from the decoration's stream: the scripted 0 asks for five
    // wins, and the game's stream is where it was.
    EXPECT_EQ(engine::Random::decoration().scriptedLeft(), 0u);
    EXPECT_EQ(engine::rng().peek(0), next);
    ASSERT_TRUE(closes<DoubleWinCoinVideo>(15));
    settings().setInt(DoubleWinCoinVideo::kTimesKey, 0);
    settings().setInt64(DoubleWinCoinVideo::kNextTimeKey, 0);
    for (int wins = 0; wins < 4; ++wins) {
        celebrate();
    }
    EXPECT_FALSE(find<DoubleWinCoinVideo>());
    celebrate();
    EXPECT_TRUE(find<DoubleWinCoinVideo>());
}

TEST_F(RewardedVideoTest, AnUnansweredOfferCountsAndLeaves) {
    open<DoubleWinCoinVideo>();
    EXPECT_TRUE(closes<DoubleWinCoinVideo>(12));
    EXPECT_EQ(settings().getInt(DoubleWinCoinVideo::kTimesKey), 1);
}

TEST_F(RewardedVideoTest, DoublesTheLevelUpPrizeButNotTheRingsReward) {
    playLevelUpGame();
    const LevelUpRewardResult prize = LevelUpDataManager::getInstance()->getRewardInfo();
    const LevelUpReward& ring = LevelUpDataManager::reward(prize.randomKind);
    const std::int64_t before = coins();
    tapMember("menu_double_collect", LevelUpBonusLayer::Button::Double);
    platform.finishVideo();
    wait(2);
    tapMember("menu_collect");
    tapMember("menu_collect");
    EXPECT_TRUE(closes<LevelUpBonusLayer>());
    EXPECT_EQ(savedCoins(), before + 2 * prize.coins + (ring.kind == PrizeKind::Coins ? ring.value : 0));
    EXPECT_TRUE(waitUntilIdle());
}

TEST_F(RewardedVideoTest, ALevelUpWithoutAVideoLeavesNothingPending) {
    playLevelUpGame();
    platform.videoReady = false;
    tapMember("menu_double_collect", LevelUpBonusLayer::Button::Double);
    wait(4.5f);
    tapMember("menu_double_collect", LevelUpBonusLayer::Button::Collect);
    ASSERT_TRUE(closes<LevelUpBonusLayer>());
    expectUnrelatedVideoToPay();
}

// The twin rapid machines celebrate a small win with their own sound and shower only, and Witch's Brew with
// its own steps: none of them offers to double it for a video, however often a win qualifies.
class NoDoubleWinOfferTest : public RewardTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        platform.videoReady = true;
        ASSERT_TRUE(openMachine(GetParam()));
    }
};

TEST_P(NoDoubleWinOfferTest, ASmallWinIsNeverOfferedForDoubling) {
    wait(1);
    ASSERT_TRUE(state().getNoCoinProcessManager()->getHasVideo());
    SpinWin& win = screen().spinWin();
    for (int time = 0; time < 12; ++time) {
        win.fLastWinBetNumRatio = 1;
        win.m_lWinCoin = 500'000;
        screen().celebrations().playNormalWinEffect();
    }
    EXPECT_FALSE(find<DoubleWinCoinVideo>());
}

INSTANTIATE_TEST_SUITE_P(OwnCelebrations, NoDoubleWinOfferTest,
                         testing::Values("RazovoZuved", "ZivoRivoveVizidAzizo", "Vovaro"));

} // namespace
