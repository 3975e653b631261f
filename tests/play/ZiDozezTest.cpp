// Pharaoh's Bolt (ZiDozez): coins lock for a round of respins that pays once, and in free spins a big symbol
// stands over the three middle reels: a big special there starts a round and pays with it.

#include "jackpots/JackPotCenter.h"
#include "jackpots/popups/JackpotGrandWinLayer.h"
#include "jackpots/popups/JackpotWonLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/zidozez/ZiDozezGameLayer.h"

using namespace machine;

namespace {

constexpr const char* kZiDozez = "ZiDozez";

/// A weight row that always draws this index.
CsvLevelsInfo::Row always(int index) {
    CsvLevelsInfo::Row row(static_cast<std::size_t>(index) + 2, 0);
    row.front() = 1;
    row.back() = 1;
    return row;
}

class ZiDozezTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine(kZiDozez));
        ASSERT_NE(dynamic_cast<ZiDozezGameLayer*>(&screen()), nullptr) << "the machine's own screen";
        // Every coin is worth twice the bet; spins land the coins that a test asks for, or none; the free
        // spins' big symbol is the lowest pay symbol unless a test asks.
        setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(1));
        setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_1));
        setRow(&CsvLevelsInfo::vecRandomBigOneSymbolRase, always(5));
        landCoins(0);
        landFreeCoins(0);
    }

    static void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, CsvLevelsInfo::Row weights) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = weights; });
    }
    static void landCoins(int count) { setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, always(count)); }
    static void landFreeCoins(int count) {
        setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(count));
    }

    static ZiDozezGameLayer& machine() { return dynamic_cast<ZiDozezGameLayer&>(screen()); }
    static const ZiDozezRules& rules() { return machine().rules().rules(); }

    /// The round's walk, which a jackpot's popup holds until it is closed, ends in a big win's celebration
    /// for a round of 8 times the bet or more; it waits for the player.
    bool collectTheCelebration() {
        const bool celebrated = waitUntil(
            [this] {
                if (find<JackpotGrandWinLayer>()) {
                    wait(4);
                    tap(engine::screenCenter());
                    tap(engine::screenCenter());
                } else if (find<JackpotWonLayer>()) {
                    wait(2);
                    tapMember("collect");
                    tapMember("collect");
                }
                return find<BigAndMegaLayer>() != nullptr;
            },
            180);
        return celebrated && collectIt();
    }

    bool collectIt() {
        if (!waitForPopup<BigAndMegaLayer>()) {
            return false;
        }
        tap(engine::screenCenter() + engine::Vec2{0, 200});
        return tapLabel("COLLECT");
    }

    static bool paid() { return rules().phase() == LinkRules::Phase::Collecting; }

    bool intoFreeSpins() {
        startSpin(scatterGrid());
        return waitFor<FreeSpinLayer>() && waitUntilIdle();
    }
};

TEST_F(ZiDozezTest, SixCoinsStartARoundThatPaysOnceAndTheNextSpinIsAPlainOne) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(8));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil(paid, 120));
    landCoins(0);
    ASSERT_TRUE(collectTheCelebration() && waitUntilIdle());
    const LinkPayout& payout = machine().round().lastPayout();
    EXPECT_EQ(payout.total, 8 * 2 * totalBet());
    EXPECT_EQ(coins(), before - totalBet() + payout.total) << "the respins cost nothing, and no line pays";
    EXPECT_EQ(savedCoins(), coins());

    const std::int64_t after = coins();
    pressSpin();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(rules().phase(), LinkRules::Phase::Base);
    EXPECT_EQ(coins(), after - totalBet() + lastWin());
}

TEST_F(ZiDozezTest, SixCoinsBesideTheBigSymbolFillTheWindowAndArePaidOnThatStopWithoutTheBigSpecial) {
    ASSERT_TRUE(intoFreeSpins());
    EXPECT_EQ(textOf("freeSpinsLeft"), std::to_string(lineLogic().getFreeSpinCount()))
        << "the pools' panel counts the free spins left";
    landFreeCoins(6);
    const std::int64_t before = lastWin();
    ASSERT_TRUE(playNextSpin(losingGrid()));
    landFreeCoins(0);
    ASSERT_TRUE(paid()) << "the stop that started the round filled the window and paid it";
    EXPECT_FALSE(rules().bigCoinRound());
    ASSERT_TRUE(collectTheCelebration());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(machine().round().lastPayout().total, 6 * 2 * totalBet())
        << "no big special is paid with six coins, whatever multiple was drawn last";
    EXPECT_GE(unpaidWin(), before + 6 * 2 * totalBet());
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
}

TEST_F(ZiDozezTest, ABigSpecialOverTheMiddleReelsStartsARoundAndIsPaidWithIt) {
    ASSERT_TRUE(intoFreeSpins());
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_BONUS)); // the big special
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProbFree, always(0));
    landFreeCoins(1);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    landFreeCoins(0);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_1));
    ASSERT_TRUE(rules().startsRound() || rules().roundRunning());
    ASSERT_TRUE(waitUntil(paid, 120));
    EXPECT_TRUE(rules().bigCoinRound());
    ASSERT_TRUE(collectTheCelebration());
    ASSERT_TRUE(waitUntilIdle());
    const std::int64_t big = 5 * totalBet();
    EXPECT_EQ(machine().round().lastPayout().total, 2 * totalBet() + big);
}

TEST_F(ZiDozezTest, ARoundStartedOnTheLastFreeSpinEndsTheFreeSpinsOnlyOnceItIsPaid) {
    ASSERT_TRUE(intoFreeSpins());
    const int awarded = lineLogic().getFreeSpinCount();
    for (int spin = 1; spin < awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    ASSERT_FALSE(find<RewardFreespinOver>());
    landFreeCoins(6);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    landFreeCoins(0);
    EXPECT_TRUE(paid()) << "six coins fill the window on the last free spin too";
    ASSERT_TRUE(collectTheCelebration());
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    EXPECT_GE(unpaidWin(), 6 * 2 * totalBet()) << "the result pays the round with the free spins";
}

} // namespace
