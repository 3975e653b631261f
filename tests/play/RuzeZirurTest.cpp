// Lotus Storm (RuzeZirur): coins lock for a round of respins that pays once, counted by bolts with a frame
// for each jackpot coin; a big coin over the middle reels in free spins starts a round of its own.

#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/EffectPlayer.h"
#include "machine/screen/ScreenNodes.h"
#include "tests/play/LinkMachineTest.h"
#include "themes/ruzezirur/RuzeZirurGameLayer.h"

using namespace machine;

namespace {

constexpr const char* kKey = "RuzeZirur";
/// A jackpot coin's frame on the root layer.
constexpr int kJackpotFrameTag = 114;

class RuzeZirurTest : public LinkMachineTest {
protected:
    void SetUp() override { open(kKey); }

    static RuzeZirurGameLayer& machine() { return dynamic_cast<RuzeZirurGameLayer&>(screen()); }
    static const RuzeZirurRules& rules() { return machine().rules().rules(); }
};

TEST_F(RuzeZirurTest, SixCoinsStartARoundThatPaysOnceWithItsJackpotCoinsAtEveryBet) {
    planRound(6, 9, 3);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase,
           {2, 1, 0, 0, 0, 0, 0, 0, 0, 1}); // twice the bet, or the Major
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    const engine::Node* pools = machine().nodes().m_jackpotLayer->child<engine::Node>(106);
    ASSERT_NE(pools, nullptr);
    EXPECT_TRUE(machine().counterBar().isOpen());
    EXPECT_FALSE(pools->isVisible()) << "the round's bar stands where the pools are";
    ASSERT_TRUE(finishTheRound());
    ASSERT_THAT(rules().roundSpecials(), testing::SizeIs(9));
    for (const specialSymbolRaseInfo& coin : rules().roundSpecials()) {
        if (coin.isJackpot) {
            EXPECT_EQ(coin.jackpotType, JACKPOT_MAJOR) << "no bet locks a tier on this machine";
        }
    }
    EXPECT_EQ(coins(), before - totalBet() + paid().total);
    EXPECT_EQ(machine().counterBar().shownWin(), paid().total);

    const std::int64_t after = coins();
    startSpin(losingGrid()); // one whose win no celebration holds up
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), after - totalBet() + lastWin());
    EXPECT_TRUE(pools->isVisible()) << "the pools come back with the next spin";
}

TEST_F(RuzeZirurTest, AJackpotCoinsFrameOpensOneAndAHalfSecondsAfterItsTurnAndTheBoltsWaitForIt) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(9)); // every coin a Major
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkRules().phase() != LinkRules::Phase::Base; }, 60));
    landCoins(0);
    ASSERT_TRUE(waitUntil([] { return machine().walk().lifted() > 0; }, 120));
    const std::size_t left = machine().walk().left();
    wait(0.5f);
    EXPECT_GT(machine().walk().collected(), 0) << "its value has landed";
    wait(0.7f);
    EXPECT_FALSE(rootLayer().child<engine::Node>(kJackpotFrameTag)) << "its frame is still to come";
    wait(0.5f);
    EXPECT_TRUE(rootLayer().child<engine::Node>(kJackpotFrameTag));
    EXPECT_EQ(machine().walk().left(), left) << "the bolts wait for the frame";
    ASSERT_TRUE(finishTheRound());
}

TEST_F(RuzeZirurTest, ABigCoinInFreeSpinsStartsARoundAndABigScatterAddsThreeFreeSpins) {
    ASSERT_TRUE(enterFreeSpins());
    EXPECT_FALSE(gameState().spin.reelStartFlag) << "free spins start their reels without the hop";
    const int left = lineLogic().getFreeSpinCount();
    const int total = machine().shownFreeSpinTotal();
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCATTER));
    ASSERT_TRUE(playNextSpin(losingGrid()));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_5));
    // The banner of three more waits for the player, and the free spins with it.
    ASSERT_TRUE(waitFor<CustomFreeSpinLayer>());
    wait(3);
    EXPECT_TRUE(find<CustomFreeSpinLayer>());
    EXPECT_FALSE(screen().spinState().areGatesOpen());
    EXPECT_EQ(machine().shownFreeSpins(), left - 1) << "the bar shows the three as the banner closes";
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left - 1 + 3);
    EXPECT_EQ(machine().shownFreeSpins(), left - 1 + 3);
    EXPECT_EQ(machine().shownFreeSpinTotal(), total + 3);

    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCATTER));

    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(9)); // a jackpot coin beside the big one
    ASSERT_NO_FATAL_FAILURE(playABigCoinRoundToItsCollect());
    // The jackpot coin's frame stands over the big coin, at the middle of the middle reels.
    engine::Node* npc = screen().getNpcLayer();
    const engine::Vec2 centre = npc->toWorld(screen().getSymbolMatrixPosChangeNpcLayerPos(1, 2));
    bool framed = false;
    ASSERT_TRUE(finishTheRound([&] {
        if (engine::Node* frame = rootLayer().child<engine::Node>(kJackpotFrameTag)) {
            framed = true;
            EXPECT_LT((frame->worldPosition() - centre).length(), 1.0f);
        }
    }));
    EXPECT_TRUE(framed);
    ASSERT_THAT(paid().extras, testing::SizeIs(1));
    EXPECT_EQ(paid().total, coinsPaid(paid()) + paid().extras.front());
}

// A big coin with no jackpot coin beside it: its multiple of the bet is paid once, at its round's end, into
// the free spins' win, and the balance waits for the free spins to end.
TEST_F(RuzeZirurTest, ALoneBigCoinInFreeSpinsPaysItsMultipleIntoTheFreeSpinsWinAtItsRoundsEnd) {
    ASSERT_TRUE(enterFreeSpins());
    const std::int64_t balance = coins();
    const std::int64_t before = lastWin();
    ASSERT_NO_FATAL_FAILURE(playABigCoinRoundToItsCollect());
    EXPECT_EQ(lastWin(), before) << "nothing of the round is in the free spins' win before it ends";
    bool framed = false;
    ASSERT_TRUE(
        finishTheRound([&framed] { framed = framed || rootLayer().child<engine::Node>(kJackpotFrameTag); }));
    EXPECT_FALSE(framed) << "no jackpot coin landed";
    ASSERT_THAT(paid().extras, testing::SizeIs(1)) << "the big coin, once";
    EXPECT_EQ(paid().extras.front(), 3 * totalBet());
    for (const std::int64_t amount : paid().amounts) {
        EXPECT_EQ(amount, 2 * totalBet()) << "each small coin is twice the bet";
    }
    EXPECT_EQ(paid().total, coinsPaid(paid()) + paid().extras.front());
    EXPECT_EQ(coins(), balance) << "the round's win waits for the end of free spins";
    EXPECT_EQ(lastWin(), before + paid().total);
}

TEST_F(RuzeZirurTest, ARoundOnTheLastFreeSpinIsPaidBeforeTheFreeSpinsEnd) {
    // A drawn retrigger would cap the coins of the spin it lands on, however the grid is rigged after.
    drawNoScatters();
    ASSERT_TRUE(enterFreeSpins());
    for (int spin = 0; spin < 30 && lineLogic().getFreeSpinCount() > 1; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid()));
    }
    const std::int64_t before = lastWin();
    ASSERT_TRUE(playUntilStarted(1));
    EXPECT_FALSE(find<RewardFreespinOver>());
    ASSERT_TRUE(tapPopupsUntil([this] { return find<RewardFreespinOver>() != nullptr; }));
    EXPECT_FALSE(rules().bigCoinRound());
    EXPECT_EQ(unpaidWin(), before + paid().total);
}

TEST_F(RuzeZirurTest, LandingScattersFlashForASecondAfterTheLastLanding) {
    landCoins(0);
    startSpin({"S1234", "01234", "0123S"});
    ASSERT_TRUE(waitUntil([] { return machine().landingFlashes(); }, 10));
    ASSERT_TRUE(waitUntilIdle());
    wait(1.2f);
    EXPECT_FALSE(machine().landingFlashes()) << "gone a second after the reels stopped";
}

// The stop's tall-wild changes hold the queue for two and a half seconds, also when every change is a single
// cell, which shows no tall wild.
TEST_F(RuzeZirurTest, AStopsTallWildChangesHoldTheQueueWhetherOrNotOneIsTall) {
    for (const int length : {1, 2}) {
        setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, always(1));
        setRow(&CsvLevelsInfo::vecRandomBigSymbolLengthProb, always(length));
        // Every cell pays, so a change on any reel lies on a winning line and stays: a change that the draw
        // put on the last reel beside three of a kind lay on none, and went.
        pressSpin();
        rigAsDrawn({"00000", "00000", "00000"});
        const auto held = [] { return machine().effects().getNowPlayEffectType() == LinkRules::kBigWild; };
        ASSERT_TRUE(waitUntil(held, 20)) << length;
        ASSERT_THAT(rules().bigWilds(), testing::Contains(testing::Field(&LinkBigWild::length, length)));
        int frames = 0;
        while (held() && frames < 600) {
            step();
            ++frames;
        }
        EXPECT_GE(frames, 150) << "changes of length " << length << " held the queue for " << frames
                               << " frames";
        setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {});
        ASSERT_TRUE(tapPopupsUntil([] { return screen().spinState().areGatesOpen(); }, 60));
    }
}

TEST_F(RuzeZirurTest, ARestartInTheMiddleOfARoundComesBackToAPlainMachine) {
    restartInTheMiddleOfARound();
}

} // namespace
