// Pharaoh's Bolt (ZiDozez): coins lock for a round of respins that pays once, and in free spins a big symbol
// stands over the three middle reels: a big special there starts a round and pays with it.

#include "machine/MachineServices.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "tests/play/LinkMachineTest.h"
#include "themes/zidozez/ZiDozezGameLayer.h"

#include <algorithm>

using namespace machine;

namespace {

class ZiDozezTest : public LinkMachineTest {
protected:
    void SetUp() override {
        open("ZiDozez");
        ASSERT_NE(dynamic_cast<ZiDozezGameLayer*>(&screen()), nullptr) << "the machine's own screen";
        setRow(&CsvLevelsInfo::vecRandomBigOneSymbolRase, always(5));
    }

    static const ZiDozezRules& rules() { return dynamic_cast<const ZiDozezRules&>(linkRules()); }
};

TEST_F(ZiDozezTest, SixCoinsStartARoundThatPaysOnceAndTheNextSpinIsAPlainOne) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(8));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(finishTheRound());
    const LinkPayout& payout = paid();
    EXPECT_EQ(payout.total, 8 * 2 * totalBet());
    EXPECT_EQ(coins(), before - totalBet() + payout.total) << "the respins cost nothing, and no line pays";
    EXPECT_EQ(savedCoins(), coins());

    const std::int64_t after = coins();
    pressSpin();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(rules().phase(), LinkRules::Phase::Base);
    EXPECT_EQ(coins(), after - totalBet() + lastWin());
}

TEST_F(ZiDozezTest, TheRoundsTipStrikesBeforeTheFirstRespinAndEachCoinsBoltCarriesItToTheBar) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().banner() != nullptr; }, 30));
    EXPECT_EQ(linkScreen().banner()->runningTimeline(), "tanchu");
    EXPECT_FALSE(linkScreen().counterBar().isOpen()) << "the middle bar opens once the tip has gone";
    ASSERT_TRUE(waitUntil([] { return linkScreen().counterBar().isOpen(); }, 10));
    EXPECT_FALSE(linkScreen().banner());
    landCoins(0);
    // Each coin's value is carried to the bar by a bolt stretched from it.
    std::vector<engine::WeakPtr<engine::Node>> bolts;
    ASSERT_TRUE(tapPopupsUntil([&] {
        for (engine::Node* node : findAll<engine::Node>()) {
            const bool seen =
                std::ranges::any_of(bolts, [node](const auto& bolt) { return bolt.get() == node; });
            if (!seen && node->parent() == &rootLayer() && node->runningTimeline() == "actionframe" &&
                node->scaleY() != 1) {
                bolts.emplace_back(node);
            }
        }
        return linkScreen().roundShown() && screen().spinState().areGatesOpen();
    }));
    EXPECT_EQ(bolts.size(), linkRules().paidSpecials().size());
}

TEST_F(ZiDozezTest, SixCoinsBesideTheBigSymbolFillTheWindowAndArePaidOnThatStopWithoutTheBigSpecial) {
    ASSERT_TRUE(enterFreeSpins());
    EXPECT_EQ(textOf("freeSpinsLeft"), std::to_string(lineLogic().getFreeSpinCount()))
        << "the pools' panel counts the free spins left";
    const std::int64_t before = lastWin();
    ASSERT_TRUE(playUntilStarted());
    ASSERT_TRUE(collecting()) << "the stop that started the round filled the window and paid it";
    EXPECT_FALSE(rules().bigCoinRound());
    ASSERT_TRUE(finishTheRound());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(paid().total, 6 * 2 * totalBet())
        << "no big special is paid with six coins, whatever multiple was drawn last";
    EXPECT_GE(unpaidWin(), before + 6 * 2 * totalBet());
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
}

TEST_F(ZiDozezTest, ABigSpecialOverTheMiddleReelsStartsARoundAndIsPaidWithIt) {
    ASSERT_TRUE(enterFreeSpins());
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_BONUS)); // the big special
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProbFree, always(0));
    landFreeCoins(1);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    landFreeCoins(0);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_1));
    ASSERT_TRUE(rules().startsRound() || rules().roundRunning());
    ASSERT_TRUE(waitUntil(collecting, 120));
    EXPECT_TRUE(rules().bigCoinRound());
    ASSERT_TRUE(finishTheRound());
    ASSERT_TRUE(waitUntilIdle());
    const std::int64_t big = 5 * totalBet();
    EXPECT_EQ(paid().total, 2 * totalBet() + big);
}

TEST_F(ZiDozezTest, ARoundStartedOnTheLastFreeSpinEndsTheFreeSpinsOnlyOnceItIsPaid) {
    ASSERT_TRUE(enterFreeSpins());
    const int awarded = lineLogic().getFreeSpinCount();
    for (int spin = 1; spin < awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    ASSERT_FALSE(find<RewardFreespinOver>());
    landFreeCoins(6);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    landFreeCoins(0);
    EXPECT_TRUE(collecting()) << "six coins fill the window on the last free spin too";
    ASSERT_TRUE(tapPopupsUntil([this] { return find<RewardFreespinOver>() != nullptr; }));
    EXPECT_GE(unpaidWin(), 6 * 2 * totalBet()) << "the result pays the round with the free spins";
}

} // namespace
