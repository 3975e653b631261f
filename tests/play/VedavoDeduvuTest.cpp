// Diamond Strike (VedavoDeduvu) and Red Dragon Coins (RiduzUvuda), which play one set of rules: coins lock
// for a round of respins that pays once, and free spins land wilds that multiply their lines.

#include "jackpots/JackPotCenter.h"
#include "jackpots/popups/JackpotGrandWinLayer.h"
#include "jackpots/popups/JackpotWonLayer.h"
#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/riduzuvuda/RiduzUvudaGameLayer.h"
#include "themes/vedavodeduvu/VedavoDeduvuGameLayer.h"

using namespace machine;

namespace {

/// A weight row that always draws this index.
CsvLevelsInfo::Row always(int index) {
    CsvLevelsInfo::Row row(static_cast<std::size_t>(index) + 2, 0);
    row.front() = 1;
    row.back() = 1;
    return row;
}

class VedavoDeduvuTest : public FeatureTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine(key()));
        const bool own = std::string_view(key()) == "VedavoDeduvu"
                             ? dynamic_cast<VedavoDeduvuGameLayer*>(&screen()) != nullptr
                             : dynamic_cast<RiduzUvudaGameLayer*>(&screen()) != nullptr;
        ASSERT_TRUE(own) << "the machine's own screen";
        // Every coin is worth twice the bet; spins land the coins that a test asks for, or none; no wild
        // multiplies a free spin's lines unless the test asks.
        setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(1));
        setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(0));
        landCoins(0);
    }

    static void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, CsvLevelsInfo::Row weights) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = weights; });
    }
    static void landCoins(int count) { setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, always(count)); }

    static const char* key() { return GetParam(); }
    static LinkScreen& machine() { return dynamic_cast<LinkScreen&>(screen()); }
    static const LinkRules& rules() {
        return dynamic_cast<LinkGameModeBase&>(*screen().getGameMode()).linkRules();
    }

    /// The round's count-up ends in its result, and a round of 8 times the bet or more is a big win: both
    /// wait for the player.
    bool collectTheRound() {
        // A jackpot coin's popup, and the Grand's, hold the count-up until they are closed.
        const bool shown = waitUntil(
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
                return find<CustomRespinWinLayer>() != nullptr;
            },
            180);
        wait(1);
        return shown && tapLabel("COLLECT") && collectTheCelebration();
    }

    /// Plays the free spin that comes next on the grid that the game draws.
    bool playNextFreeSpin() {
        return waitUntil(reelsTurn) && waitUntil([] { return !reelsTurn(); });
    }

    bool collectTheCelebration() {
        if (!waitForPopup<BigAndMegaLayer>()) {
            return false;
        }
        tap(engine::screenCenter() + engine::Vec2{0, 200});
        return tapLabel("COLLECT");
    }

    /// Waits for the round to be paid, noting each change of the respins left.
    bool untilPaid(std::vector<int>& counts) {
        return waitUntil(
            [&] {
                const int left = gameState().respin.rewardSpinNum;
                if (rules().phase() != LinkRules::Phase::Base && (counts.empty() || counts.back() != left)) {
                    counts.push_back(left);
                }
                return rules().phase() == LinkRules::Phase::Collecting;
            },
            120);
    }

    bool intoFreeSpins() {
        startSpin(scatterGrid());
        return waitFor<FreeSpinLayer>() && waitUntilIdle();
    }
};

TEST_P(VedavoDeduvuTest, SixCoinsStartARoundThatEachNewCoinKeepsGoingAndThatPaysOnce) {
    landCoins(6);
    // The round ends with eight coins: two more come at a step of the plan.
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(8));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    const std::int64_t before = coins();
    std::vector<int> counts;
    pressSpin();
    ASSERT_TRUE(untilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(collectTheRound() && waitUntilIdle());

    const LinkPayout& paid = machine().round().lastPayout();
    ASSERT_THAT(rules().roundSpecials(), testing::SizeIs(8));
    EXPECT_EQ(paid.grand, 0);
    EXPECT_EQ(paid.total, 8 * 2 * totalBet());
    EXPECT_EQ(coins(), before - totalBet() + paid.total) << "the respins cost nothing, and no line pays";
    EXPECT_EQ(savedCoins(), coins());
    const auto lowered = std::ranges::find_if(counts, [](int left) { return left < 3; });
    EXPECT_NE(std::find(lowered, counts.end(), 3), counts.end())
        << "a coin set the count back to three: " << testing::PrintToString(counts);
    EXPECT_EQ(counts.back(), 0);

    const std::int64_t after = coins();
    pressSpin();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(rules().phase(), LinkRules::Phase::Base);
    EXPECT_EQ(coins(), after - totalBet() + lastWin()) << "the next spin is a plain one";
}

TEST_P(VedavoDeduvuTest, ARoundPlannedAboveFourteenFillsTheWindowAndPaysTheGrandOnTop) {
    landCoins(13);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(15));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    const std::int64_t before = coins();
    std::vector<int> counts;
    pressSpin();
    ASSERT_TRUE(untilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(collectTheRound() && waitUntilIdle());
    const LinkPayout& paid = machine().round().lastPayout();
    EXPECT_GT(paid.grand, 0);
    EXPECT_EQ(paid.total, 15 * 2 * totalBet() + paid.grand);
    EXPECT_EQ(coins(), before - totalBet() + paid.total);
    EXPECT_LT(JackPotCenter::getInstance()->valueInPlay(key(), JACKPOT_GRAND), paid.grand)
        << "the Grand starts again once won";
}

TEST_P(VedavoDeduvuTest, OneMajorARoundPaysItsPoolAndEveryLaterJackpotCoinIsAMinor) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(8)); // every coin drawn a Major
    JackPotCenter& pools = *JackPotCenter::getInstance();
    const std::int64_t major = pools.valueInPlay(key(), JACKPOT_MAJOR);
    const std::int64_t minor = pools.valueInPlay(key(), JACKPOT_MINOR);
    pressSpin();
    std::vector<int> counts;
    ASSERT_TRUE(untilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(collectTheRound() && waitUntilIdle());
    const LinkPayout& paid = machine().round().lastPayout();
    ASSERT_THAT(paid.amounts, testing::SizeIs(6));
    EXPECT_EQ(std::ranges::count_if(paid.amounts, [&](std::int64_t amount) { return amount >= major; }), 1);
    EXPECT_EQ(std::ranges::count(paid.amounts, minor), 5);
    EXPECT_LT(pools.valueInPlay(key(), JACKPOT_MAJOR), major) << "the Major starts again once won";
}

TEST_P(VedavoDeduvuTest, ARoundInsideFreeSpinsPaysIntoTheirWinWhichTheResultPays) {
    ASSERT_TRUE(intoFreeSpins());
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    const std::int64_t balance = coins();
    const std::int64_t before = lastWin();
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(rules().roundRunning());
    ASSERT_TRUE(waitUntil([] { return rules().phase() == LinkRules::Phase::Collecting; }, 120));
    landCoins(0);
    ASSERT_TRUE(collectTheRound());
    const std::int64_t round = 6 * 2 * totalBet();
    EXPECT_EQ(machine().round().lastPayout().total, round);
    EXPECT_LT(coins(), balance + round) << "the round's coins wait for the end of free spins";
    EXPECT_GE(lastWin(), before + round);
    EXPECT_GE(unpaidWin(), before + round)
        << "the free spins' kept win holds the round's, so a restart pays it";
    for (int spin = 0; spin < 20 && !find<RewardFreespinOver>(); ++spin) {
        if (!playNextSpin(losingGrid())) {
            break;
        }
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    EXPECT_GE(unpaidWin(), before + round) << "the result pays the round with the free spins";
}

TEST_P(VedavoDeduvuTest, ARoundStartedOnTheLastFreeSpinEndsTheFreeSpinsOnlyOnceItIsPaid) {
    ASSERT_TRUE(intoFreeSpins());
    const int awarded = lineLogic().getFreeSpinCount();
    for (int spin = 1; spin < awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    ASSERT_FALSE(find<RewardFreespinOver>());
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(rules().roundRunning()) << "the last free spin may start a round";
    landCoins(0);
    ASSERT_TRUE(waitUntil(
        [this] { return rules().phase() == LinkRules::Phase::Collecting || find<RewardFreespinOver>(); },
        120));
    EXPECT_EQ(rules().phase(), LinkRules::Phase::Collecting) << "free spins did not end before the round";
    ASSERT_TRUE(collectTheRound());
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    EXPECT_GE(unpaidWin(), 6 * 2 * totalBet());
}

TEST_P(VedavoDeduvuTest, FreeSpinsLandWildsThatMultiplyTheirLinesAndNoScatter) {
    ASSERT_TRUE(intoFreeSpins());
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(2));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRaseFreespin, always(3));
    ASSERT_TRUE(playNextFreeSpin());
    const std::vector<structChangeMultiWild>& wilds = rules().multiplierWilds();
    ASSERT_THAT(wilds, testing::SizeIs(2));
    for (const structChangeMultiWild& wild : wilds) {
        EXPECT_EQ(wild.symbolMulti, 3);
        EXPECT_EQ(grid::at({.x = wild.row, .y = wild.reel}), SYMBOL_WILD);
    }
    EXPECT_EQ(ProbabilityCtrl::SharedProbaInfo()->getStructWildMulti(wilds[0].row, wilds[0].reel), 3)
        << "the lines through it are multiplied";
    EXPECT_FALSE(grid::shows(SYMBOL_SCATTER)) << "no scatter stands in free spins";
}

INSTANTIATE_TEST_SUITE_P(Machines, VedavoDeduvuTest, testing::Values("VedavoDeduvu", "RiduzUvuda"),
                         [](const auto& machine) { return std::string(machine.param); });

} // namespace
