// Totem Drums played whole: a winning wild turns into the wild of its multiplier and the line pays it; in
// free spins the drawn reel is wild under a big wild that shows its multiplier, and an owed big win is
// written on the free spin its schedule chose, with the wild reel on reel 1.

#include "engine/render/Image.h"
#include "engine/render/Offscreen.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Pixels.h"
#include "themes/doruzodorudi/DoruZodorUdiGameLayer.h"

#include <set>

using namespace machine;

namespace {

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

class DoruZodorUdiTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("DoruZodorUdi"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomOneSymbolRase = {1, 0, 0, 0, 1};
            level.vecFsBigWildFullCol = {1, 0, 0, 1, 0, 0};
        });
    }
    static GameModeDoruZodorUdi& rules() {
        return *static_cast<GameModeDoruZodorUdi*>(screen().getGameMode());
    }
    static bool playing(SymbolLinkTypeTag effect) { return lineLogic().getNowPlayEffectType() == effect; }
    /// Plays a free-spin round to its result and takes it. A big win collected in free spins goes straight
    /// on to the next free spin without opening the spin's gates, so a round whose spins after the rigged one
    /// may win big is waited out to its end, not to an open gate; its tests draw no scatters, which would
    /// lengthen it past the wait.
    bool playOutTheRound() { return waitForResult<RewardFreespinOver>() != nullptr && collect(); }
    static bool shows(const MatrixPos& cell, const std::string& layout) {
        const SymbolSpriteUnit* sprite = screen().getReelCopySymbol(cell);
        return sprite && sprite->getCCBName() == layout;
    }
};

TEST_F(DoruZodorUdiTest, AWinningWildShowsItsMultiplierAndTheLinePaysIt) {
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(playRewritten({"0W045", "34567", "345W7"}));
    EXPECT_THAT(rules().rules().getvecWildPosStore(), testing::ElementsAre(MatrixPos{.x = 2, .y = 1}))
        << "the wild off the winning lines gets none";
    EXPECT_THAT(rules().rules().getvecIMultyStore(), testing::ElementsAre(3));
    ASSERT_TRUE(waitUntil([] { return playing(DoruZodorUdiRules::kSmallWilds); })) << describe();
    ASSERT_TRUE(waitUntil([] { return shows({.x = 2, .y = 1}, "Socre_DoruZodorUdi_Wild3"); }, 2));
    EXPECT_FALSE(shows({.x = 0, .y = 3}, "Socre_DoruZodorUdi_Wild3"));
    const auto& wins = lineLogic().getSpinValidLineInfo();
    ASSERT_EQ(wins.size(), 1U);
    EXPECT_EQ(wins.front().lineMultiplier, 3);
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_GT(lastWin(), 0);
    EXPECT_EQ(coins(), before + lastWin()) << "paid once";
}

TEST_F(DoruZodorUdiTest, AFreeSpinsWildReelShowsTheMultiplierOfTheKindsOnTheGrid) {
    drawNoScatters();
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    // The 9s and 8s make two kinds: the big wild multiplies by 3.
    ASSERT_TRUE(playRewritten({"00345", "11345", "34567"}));
    EXPECT_EQ(wildReels(), std::vector<int>{2});
    EXPECT_EQ(outcome().getFixReelNum(), 2);
    EXPECT_EQ(rules().rules().getMultyStore(), 3);
    ASSERT_TRUE(waitUntil([] { return playing(DoruZodorUdiRules::kBigWild); })) << describe();
    const SlotReelLayer* reel = screen().reelLayer(2);
    ASSERT_TRUE(reel);
    ASSERT_TRUE(waitUntil(
        [reel] {
            const SymbolSpriteUnit* copy = reel->getFixCopySymbol();
            return copy && copy->getCCBName() == "Score_DoruZodorUdi_Big_Wild_3";
        },
        2));
    for (const LineInfoTag& win : lineLogic().getSpinValidLineInfo()) {
        EXPECT_EQ(win.lineMultiplier, 3) << "every winning row crosses the wild reel";
    }
    ASSERT_TRUE(playOutTheRound()) << describe();
}

// The wild reel's foot cell stays shown under the big wild, and beats as its line wins: the big wild covers
// it to the window's foot and the column's edges, where its caption's band showed beneath the big wild and
// beside it, a second WILD under the column's.
TEST_F(DoruZodorUdiTest, TheWildReelsFootCellShowsNothingOfItselfBesideTheBigWildAsItsLineBeats) {
    const std::unique_ptr<engine::Offscreen> surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    drawNoScatters();
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"00345", "11345", "33567"}));
    ASSERT_EQ(outcome().getFixReelNum(), 2);
    ASSERT_TRUE(waitUntil([] { return playing(DoruZodorUdiRules::kBigWild); })) << describe();
    ASSERT_FALSE(lineLogic().getSpinValidLineInfo().empty());
    wait(DoruZodorUdiGameLayer::kLinesAfterBigWild + 0.5f); // Into the line's beat, past its first jump.
    SymbolSpriteUnit* foot = screen().reelLayer(2)->getSpUnitInRow(0);
    ASSERT_TRUE(foot && foot->isVisible());
    const auto differ = [](engine::Color one, engine::Color other) {
        return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > 64;
    };
    int most = 0;
    for (int moment = 0; moment < 8; ++moment) {
        wait(0.15f);
        const engine::Image shown = drawScene(*surface);
        foot->setVisible(false);
        const engine::Image hidden = drawScene(*surface);
        foot->setVisible(true);
        int seen = 0;
        for (int row = 0; row < shown.height(); ++row) {
            for (int column = 0; column < shown.width(); ++column) {
                seen += differ(shown.pixel(column, row), hidden.pixel(column, row)) ? 1 : 0;
            }
        }
        most = std::max(most, seen);
    }
    EXPECT_LT(most, 40) << "pixels of the foot cell beside the big wild";
    ASSERT_TRUE(playOutTheRound()) << describe();
}

TEST_F(DoruZodorUdiTest, AnOwedBigWinIsWrittenOnTheFreeSpinItsScheduleChose) {
    // Free spins drawn in the round would move its count past the one chosen, or its end past the wait.
    drawNoScatters();
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    outcome().setIsInBigWinCtrl(true);
    rigRewritten({"34567", "45678", "56781"});
    EXPECT_FALSE(outcome().getIsInBigWinCtrl()) << "the schedule takes the owed win";
    ASSERT_EQ(rules().rules().bigWins().vecBigWinTimes().size(), 1U);
    ASSERT_TRUE(waitUntilIdle());
    awardFreeSpins(5);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    int written = 0;
    for (int spins = 0; spins < 40 && lineLogic().getFreeSpinCount() > 0; ++spins) {
        if (!waitForNextSpin()) {
            break;
        }
        if (rules().rules().fixCol() == 1) {
            ++written;
            EXPECT_TRUE(rules().rules().bigWins().vecBigWinTimes().empty()) << "its count is used up";
        } else {
            EXPECT_EQ(rules().rules().fixCol(), 2);
        }
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << describe();
    }
    EXPECT_EQ(written, 1);
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    ASSERT_TRUE(collect());
}

// The three kinds that raise the column are the three best symbols (types 0 to 2), not the card letters. With
// all three on the grid the column on reel 1 drops one of them: the reels land on the grid that was priced,
// and the dropped kind is nowhere on them. Which kind goes is drawn, and with it whether the spin wins big.
TEST_F(DoruZodorUdiTest, AColumnOnReelOneLandsOnThePricedGridWithOneOfTheThreeKindsGone) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecFsBigWildFullCol = {1, 0, 1, 0, 0, 0}; });
    drawNoScatters();
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"0W045", "14345", "23567"}));
    ASSERT_EQ(outcome().getFixReelNum(), 1);
    EXPECT_EQ(rules().rules().getMultyStore(), 3);
    wait(1.5f);
    std::set<TAG_SYMBOL_TYPE> kinds;
    for (int reel = 0; reel < grid::reels(); ++reel) {
        if (reel == outcome().getFixReelNum()) {
            continue;
        }
        for (const MatrixPos& cell : grid::ofReel(reel)) {
            const SymbolSpriteUnit* shown = screen().getReelCopySymbol(cell);
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->symbolType(), grid::at(cell)) << "row " << cell.x << ", reel " << reel;
            if (shown->symbolType() <= SYMBOL_SCORE_7) {
                kinds.insert(shown->symbolType());
            }
        }
    }
    EXPECT_EQ(kinds.size(), 2U) << "the kind that the column drops is gone from the reels too";
    ASSERT_TRUE(playOutTheRound()) << describe();
}

} // namespace
