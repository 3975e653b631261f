// Zivevozo played whole: a bonus symbol's coins land where the rules put them and the grid they leave pays;
// free spins hold the fixed reel wild; an owed big win is written on the free spin that its schedule chose.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/LineDisplay.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/play/BonusWildsTest.h"
#include "themes/zivevozo/ZivevozoGameLayer.h"

using namespace machine;

namespace {

constexpr int kFixedReel = 3;

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

class ZivevozoTest : public BonusWildsTest<GameModeZivevozo> {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Zivevozo"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomChangeBigPro = {1, 0, 0, 0, 1, 0};
            level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
        });
    }

    /// Whether the grid off the fixed reel is the pattern, its cells of their own within their range.
    static bool follows(const rulekit::GridPattern& pattern) {
        for (int reel = 0; reel < grid::reels(); ++reel) {
            for (int row = 0; row < pattern.rowCount; ++row) {
                const int code = pattern.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(reel)];
                const int type = grid::at({row, reel});
                if (reel != kFixedReel && (code >= 0 ? type != code : type < 2 || type > 7)) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(ZivevozoTest, ABonusSymbolsCoinsTurnTheCellsTheyLandOnWildAndThoseWildsPay) {
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten({"01234", "5B678", "01234"});
    ASSERT_TRUE(waitUntil([] { return playing(ZivevozoRules::kCoins); })) << describe();
    const std::vector<MatrixPos> cells = rules().rules().presentedChangeCells();
    ASSERT_EQ(cells.size(), 3U);
    wait(0.6f + 3 * 0.3f + ZivevozoGameLayer::kJumpSeconds + 0.6f);
    for (const MatrixPos& cell : cells) {
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD) << "the grid that pays is the one shown";
        const SymbolSpriteUnit* wild = gameState().getSprite(cell.y, cell.x);
        ASSERT_TRUE(wild);
        EXPECT_EQ(wild->tag(), ReelTag::kRowOverlay);
    }
    EXPECT_EQ(grid::at({1, 1}), SYMBOL_BONUS) << "the bonus symbol stays";
    // Where the wilds fall is drawn, and they may make a big win, whose popup waits for the player's tap.
    for (int taps = 0; taps < 6 && !waitUntilIdle(4); ++taps) {
        if (find<BigAndMegaLayer>()) {
            tap(engine::screenCenter() + engine::Vec2{0, 200});
            wait(1);
            (void)tapLabel("COLLECT");
        }
    }
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(coins(), before + lastWin()) << "paid once, on the grid with its wilds";
}

TEST_F(ZivevozoTest, AnOwedBigWinIsWrittenOnTheFreeSpinItsScheduleChose) {
    // Free spins drawn in the round would move its count past the one chosen, or its end past the wait.
    drawNoScatters();
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    outcome().setIsInBigWinCtrl(true);
    rigRewritten(scatterGrid());
    EXPECT_FALSE(outcome().getIsInBigWinCtrl()) << "the schedule takes the owed win";
    ASSERT_EQ(rules().rules().bigWins().vecBigWinTimes().size(), 1U);
    const int chosen = rules().rules().bigWins().vecBigWinTimes().front();
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(outcome().getFixReelNum(), kFixedReel);

    // The free spins play as drawn: the chosen one is written as its draw is made, and only that one.
    int written = 0;
    for (int spins = 0; spins < 40 && lineLogic().getFreeSpinCount() > 0; ++spins) {
        if (!waitForNextSpin()) {
            break;
        }
        const bool forced = follows(ZivevozoRules::kBigWin.first) || follows(ZivevozoRules::kBigWin.second);
        if (forced) {
            ++written;
            EXPECT_TRUE(rules().rules().bigWins().vecBigWinTimes().empty()) << "its count is used up";
        }
        EXPECT_TRUE(std::ranges::all_of(grid::ofReel(kFixedReel),
                                        [](const MatrixPos& cell) { return grid::at(cell) == SYMBOL_WILD; }));
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << describe();
    }
    EXPECT_EQ(written, 1) << "on the free spin with " << chosen << " left";
    EXPECT_TRUE(rules().rules().bigWins().vecBigWinTimes().empty());
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    ASSERT_TRUE(collect());
}

TEST_F(ZivevozoTest, ABonusSymbolThatTurnsNoCellWildShowsItsLinesAtOnce) {
    expectABonusThatTurnsNoCellWildToShowItsLinesAtOnce();
}

TEST_F(ZivevozoTest, TheBigWildPlaysInTheLinesOnlyOnASpinThatWinsThroughItsReel) {
    constexpr int kLastReel = 4;
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandomChangeBigPro = {1, 0, 0, 0, 0, 1}; });
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_EQ(outcome().getFixReelNum(), kLastReel);

    const auto playsTheBigWild = [] {
        const SymbolSpriteUnit* bigWild = static_cast<ZivevozoGameLayer&>(screen()).bigWild().wild();
        return bigWild && std::ranges::all_of(grid::ofReel(kLastReel), [bigWild](const MatrixPos& cell) {
                   return gameState().getSprite(cell.y, cell.x) == bigWild;
               });
    };
    // Three 0s on the top row stop before the wild reel; then four reach it.
    for (const auto& [picture, throughTheReel] : {std::pair{Grid{"00056", "12378", "45612"}, false},
                                                  std::pair{Grid{"00006", "12378", "45612"}, true}}) {
        ASSERT_TRUE(waitForNextSpin()) << describe();
        rigRewritten(picture);
        ASSERT_TRUE(waitUntil([] { return playing(ZivevozoRules::kBigWild); })) << describe();
        wait(0.2f);
        EXPECT_EQ(playsTheBigWild(), throughTheReel) << picture.front();
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << describe();
    }
}

} // namespace
