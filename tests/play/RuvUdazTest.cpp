// RuvUdaz: a first reel full of flames holds the big fire symbol for three spins, the last two started by
// themselves at no cost; a last reel full of ice freezes symbols under their rims until its period ends; free
// spins hold their drawn column wild under its big symbol.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/play/RetiredMachineTest.h"
#include "themes/retired/ruvudaz/RuvUdazGameLayer.h"

using namespace machine;

namespace {

class RuvUdazTest : public RetiredMachineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openRetired("RuvUdaz"));
        // The rules judge the drawn grid before a test rigs its own: a first reel of fire or a last of ice
        // drawn beneath it would start a period that the rigged grid never showed. The draw shows neither;
        // a test that wants one rigs it.
        static_assert(RuvUdazRules::kFire == SYMBOL_SCORE_9 && RuvUdazRules::kIce == SYMBOL_SCORE_8);
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.iReelSymLev9Pro = 0;
            level.iReelSymLev8Pro = 0;
        });
    }

    static RuvUdazGameLayer& ruvudaz() { return dynamic_cast<RuvUdazGameLayer&>(screen()); }
    static const RuvUdazRules& rules() { return ruvudaz().rules().rules(); }

    static void expectWildReel(int reel) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(grid::at({.x = row, .y = reel}), SYMBOL_WILD) << "row " << row;
        }
    }
};

TEST_F(RuvUdazTest, AFirePeriodPlaysThreeSpinsForOneBetEachPaidTheGridShown) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"078782", "037742", "072782"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_TRUE(rules().getstcFirstCol().active);
    expectWildReel(0);
    std::int64_t paid = shownGridWin();
    for (const MatrixPos& cell : rules().getstcFirstCol().cells) {
        EXPECT_EQ(grid::at(cell), RuvUdazRules::kBurnt);
    }
    ASSERT_TRUE(
        waitUntil([] { return ruvudaz().fireBigSymbol() && ruvudaz().fireBigSymbol()->isVisible(); }, 10));
    EXPECT_EQ(gameState().getSprite(0, 2), ruvudaz().fireBigSymbol()) << "the big symbol stands for the reel";

    // The period's two other spins start by themselves.
    for (const int left : {2, 1}) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(waitPastBigWins(reelsTurn));
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
        EXPECT_EQ(rules().getstcFirstCol().spinsLeft, left);
        expectWildReel(0);
        paid += shownGridWin();
    }
    ASSERT_TRUE(settle());
    EXPECT_FALSE(rules().currentFirstCol().active);
    EXPECT_FALSE(ruvudaz().fireBigSymbol()->isVisible()) << "a copy inside the reel took its place";
    EXPECT_EQ(coins(), before - totalBet() + paid);
    wait(3);
    EXPECT_FALSE(reelsTurn()) << "the period is over";
}

TEST_F(RuvUdazTest, AnIcePeriodLocksItsFrozenSymbolsUntilItEnds) {
    pressSpin();
    rigRewritten({"734561", "233461", "783461"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_TRUE(rules().getstcLastCol().active);
    expectWildReel(5);
    ASSERT_TRUE(waitUntil([] { return ruvudaz().lockedSprites() == 8; }, 10))
        << "a symbol and a rim for each of four";
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
    for (const MatrixPos& cell : rules().lockedSixCells()) {
        EXPECT_EQ(grid::at(cell), RuvUdazRules::kFrozen);
    }
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(rules().lockedSixCells().empty());
    EXPECT_EQ(ruvudaz().lockedSprites(), 0U) << "the ice melts with the period";
}

TEST_F(RuvUdazTest, FreeSpinsHoldTheDrawnColumnWildOnEverySpin) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFsBigWildFullCol = {1, 1};
    });
    startSpin({"712345", "SSS345", "712345"});
    ASSERT_TRUE(waitFor<FreeSpinLayer>(30));
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(waitPastBigWins(reelsTurn));
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
        EXPECT_EQ(rules().fsFixCol(), 0);
        expectWildReel(0);
        EXPECT_TRUE(waitUntil([] { return gameState().getSprite(0, 1) == ruvudaz().fireBigSymbol(); }, 10));
    }
}

} // namespace
