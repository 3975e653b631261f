// Duvuzi: a bonus symbol's reels turn into big wilds and the spin pays the grid shown, once; in free spins
// the held column's big wild stands over its reel on every spin and the sevens turn wild.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/retired/duvuzi/DuvuziGameLayer.h"

#include <set>

using namespace machine;

namespace {

class DuvuziTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Duvuzi"));
        finishDailyWinTasks();
    }

    static DuvuziGameLayer& duvuzi() { return dynamic_cast<DuvuziGameLayer&>(screen()); }
    static const DuvuziRules& rules() { return duvuzi().rules().rules(); }
};

TEST_F(DuvuziTest, TheBonusReelsTurnIntoBigWildsAndTheSpinPaysTheGridShownOnce) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 1};
    });
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"01234", "5B678", "01234"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::vector<MatrixPos> wilds = rules().getvecPosWildStore();
    ASSERT_EQ(wilds.size(), 2U);
    for (const MatrixPos& cell : wilds) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(grid::at({.x = row, .y = cell.y}), SYMBOL_WILD);
        }
    }
    const std::int64_t due = shownGridWin();
    ASSERT_TRUE(idlePastBigWins());
    for (const MatrixPos& cell : wilds) {
        const SymbolSpriteUnit* shown = gameState().getSprite(cell.y, 0);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown, gameState().getSprite(cell.y, 2)) << "one big wild stands for the reel";
    }
    EXPECT_EQ(lastWin(), due);
    EXPECT_EQ(coins(), before - totalBet() + due);
}

TEST_F(DuvuziTest, FreeSpinsHoldTheSameColumnUnderTheBigWildAndTurnTheirSevensWild) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 0, 1, 0};
        level.vecRandomChangeSymbolProb = {1, 0, 0, 1};
    });
    // A bonus symbol drawn beneath the rigged grid would turn its reel wild over a scatter.
    drawNoBonus();
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>(30));
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(waitPastBigWins(reelsTurn));
        const std::int64_t earlier = lastWin();
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
        EXPECT_EQ(lastWin() - earlier, shownGridWin()) << "the round's win grows by the grid shown, once";
        EXPECT_EQ(rules().getFixCol(), 3);
        const std::vector<MatrixPos> sevens = rules().getvecScore7();
        EXPECT_EQ(sevens.size(), 2U);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(grid::at({.x = row, .y = 3}), SYMBOL_WILD);
        }
        for (const MatrixPos& cell : sevens) {
            EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
        }
        // The effect stands the big wild over the column for the lines.
        EXPECT_TRUE(waitUntil(
            [] { return duvuzi().heldBigWild() && gameState().getSprite(3, 1) == duvuzi().heldBigWild(); },
            10));
        EXPECT_TRUE(duvuzi().heldBigWild()->isVisible());
    }
}

} // namespace
