// Lava Peak played whole: the fire ball's bonus symbol starts its reward spin by itself, stones fall on the
// cells that turn wild and the grid shown pays; the volcano collects its 9s over reward spins, and only its
// end pays, once; an owed big win is written on the spin that owes it.

#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/ruzereraveva/RuzereraVevaGameLayer.h"

#include <algorithm>

using namespace machine;

namespace {

const RiggedGrid kPlain{"12345", "23456", "34567"};

class RuzereraVevaTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("RuzereraVeva"));
        finishDailyWinTasks();
    }
    static RuzereraVevaGameLayer& layer() { return static_cast<RuzereraVevaGameLayer&>(screen()); }
    static GameModeRuzereraVeva& rules() { return layer().rules(); }
    static bool playing(SymbolLinkTypeTag effect) { return lineLogic().getNowPlayEffectType() == effect; }
    static void playType(int type) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([type](CsvLevelsInfo& level) {
            level.vecRandomOnePlayType = {1, 0, 0, 0};
            level.vecRandomOnePlayType[static_cast<std::size_t>(type) + 1] = 1;
            level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 1};
            level.vecRandomOneSymbolNum = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        });
    }
    /// Plays the next spin on the grid as a feature's first: the spin drawn before the grid was rigged may
    /// have started one already, which the rigged grid's rewrite starts afresh.
    bool playFirst(const Grid& grid) {
        if (!waitUntil(reelsTurn)) {
            return false;
        }
        gameState().respin.rewardSpinNum = 0;
        rigRewritten(grid);
        return waitUntil([] { return !reelsTurn(); });
    }
    std::size_t shown(const std::string& layout) const {
        return std::ranges::count_if(findAll<SymbolSpriteUnit>(), [&](const SymbolSpriteUnit* unit) {
            return unit->getCCBName().starts_with(layout) && unit->isVisible();
        });
    }
};

TEST_F(RuzereraVevaTest, AFireBallsRewardSpinDropsStonesWhereItsWildsArePaidOnce) {
    playType(0);
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(playFirst(kPlain));
    const MatrixPos bonus = rules().rules().getBonusPosStore();
    EXPECT_EQ(grid::at(bonus), SYMBOL_BONUS);
    EXPECT_TRUE(grid::holding(grid::visible(), {SYMBOL_WILD}).empty())
        << "the stones come with the reward spin";
    EXPECT_EQ(gameState().respin.rewardSpinNum, 1);
    ASSERT_TRUE(waitUntil([] { return playing(RuzereraVevaRules::kFireBall); })) << describe();
    ASSERT_TRUE(waitUntil([] { return layer().bonusFigure() && layer().bonusFigure()->isVisible(); }, 1));
    const std::int64_t firstWin = lastWin();

    // The reward spin starts by itself, its wilds drawn.
    ASSERT_TRUE(waitUntil(reelsTurn, 10)) << describe();
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
    const std::vector<MatrixPos> wilds = rules().rules().getChangeWild();
    ASSERT_EQ(wilds.size(), 3U);
    EXPECT_NE(wilds.front().y, bonus.y);
    // A stone for each wild, one every 0.3 s, while the one the figure threw up has gone.
    ASSERT_TRUE(waitUntil([this] { return shown("Socre_RuzereraVeva_Stone") == 3; }, 3)) << describe();
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << describe();
    for (const MatrixPos& cell : wilds) {
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
    }
    const std::int64_t rewardWin = shownGridWin();
    EXPECT_FALSE(layer().bonusFigure()->isVisible()) << "the figure goes as the reward spin stops";
    EXPECT_EQ(shown("Socre_RuzereraVeva_Stone"), 0U);
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before + firstWin + rewardWin) << "each spin paid once";
}

TEST_F(RuzereraVevaTest, AVolcanoCollectsOverItsRewardSpinsAndPaysOnceWhenItEnds) {
    playType(1);
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(playFirst(kPlain));
    EXPECT_EQ(gameState().respin.rewardSpinNum, RuzereraVevaRules::kVolcanoSpins);
    // Twelve cut by 3 give 4, 2, 2, 1, 1, 2; cut by 4, 3, 2, 3, 1, 3.
    EXPECT_THAT(rules().rules().getSymbol9PosStore().size(), testing::AnyOf(3U, 4U))
        << "the first chunk lands";
    EXPECT_EQ(lastWin(), 0) << "a collection pays when it ends";
    // Reel 0 stands as a big symbol, and so does a reel whose every row the first chunk collected; each
    // collected cell of another reel is marked twice, by its 9 and its rim.
    const std::vector<MatrixPos> collected = rules().rules().getSymbol9PosStore();
    std::vector<int> bigReels{0};
    for (int reel = 1; reel < reelConfig().getReelColumnNum(); ++reel) {
        if (std::ranges::count(collected, reel, &MatrixPos::y) == reelConfig().getReelSymbolNum(reel)) {
            bigReels.push_back(reel);
        }
    }
    const auto marked = static_cast<std::size_t>(std::ranges::count_if(collected, [&](const MatrixPos& cell) {
        return std::ranges::find(bigReels, cell.y) == bigReels.end();
    }));
    ASSERT_TRUE(waitUntil([&] { return layer().bigReels() == bigReels; }, 3)) << describe();
    EXPECT_EQ(layer().markCount(), 2 * marked) << "the marks come in the step that stands the big reels";
    ASSERT_TRUE(waitUntil([&] { return layer().markCount() == 2 * marked; }, 3));
    int spins = 1;
    while (rules().rules().getRewardSpinNum() > 0 && spins < 30) {
        ASSERT_TRUE(waitUntil(reelsTurn, 10)) << describe();
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << describe();
        ++spins;
        for (const MatrixPos& cell : grid::ofReel(0)) {
            EXPECT_EQ(grid::at(cell), SYMBOL_SCORE_9);
        }
    }
    ASSERT_EQ(rules().rules().getRewardSpinNum(), 0) << describe();
    EXPECT_GE(spins, 4);
    for (const MatrixPos& cell : rules().rules().getSymbol9PosStore()) {
        EXPECT_EQ(grid::at(cell), SYMBOL_SCORE_9);
    }
    const std::int64_t finalWin = shownGridWin();
    EXPECT_GT(finalWin, 0) << "reel 0's 9s and the collected ones";
    ASSERT_TRUE(idlePastBigWins()) << describe();
    EXPECT_EQ(layer().markCount(), 0U);
    EXPECT_TRUE(layer().bigReels().empty());
    EXPECT_GE(shown("Score_RuzereraVeva_Big_Wild1"), 1U) << "the big reels stand in their reels";
    EXPECT_EQ(coins(), before + finalWin);
}

TEST_F(RuzereraVevaTest, AnOwedBigWinIsWrittenOnTheSpinThatOwesIt) {
    playType(2);
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    ProbabilityCtrl::SharedProbaInfo()->setIsInBigWinCtrl(true);
    rigRewritten(kPlain);
    EXPECT_FALSE(ProbabilityCtrl::SharedProbaInfo()->getIsInBigWinCtrl());
    EXPECT_EQ(grid::holding(grid::visible(), {SYMBOL_WILD}).size(), 4U);
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_GT(lastWin(), 0);
    ASSERT_TRUE(idlePastBigWins());
}

} // namespace
