// ZezUzu: a win freezes the cells that won nothing, and a free respin draws the others while the frozen ones
// keep their symbols; the chain ends on a respin without a win.

#include "lines/ResultGrid.h"
#include "machine/screen/SpinState.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/play/RetiredMachineTest.h"
#include "themes/retired/zezuzu/ZezUzuGameLayer.h"

using namespace machine;

namespace {

class ZezUzuTest : public RetiredMachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openRetired("ZezUzu")); }

    static ZezUzuGameLayer& zezuzu() { return dynamic_cast<ZezUzuGameLayer&>(screen()); }
};

TEST_F(ZezUzuTest, AWinFreezesTheRestUnderIceAndRespinsForFreeUntilARespinWinsNothing) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"01234", "56780", "88834", "12345"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    std::map<std::pair<int, int>, TAG_SYMBOL_TYPE> frozen;
    for (const MatrixPos& cell : zezuzu().rules().rules().getNotInLinePos()) {
        frozen[{cell.x, cell.y}] = grid::at(cell);
    }
    ASSERT_EQ(frozen.size(), 17U);
    const std::int64_t firstWin = lastWin();
    ASSERT_GT(firstWin, 0);

    // The respin starts by itself; the ice and the frozen copies stand over the reels as it turns.
    ASSERT_TRUE(waitUntil(reelsTurn, 20));
    const MatrixPos aFrozenCell{.x = 3, .y = 0};
    EXPECT_TRUE(zezuzu().iceOver(aFrozenCell)->isVisible());
    ASSERT_NE(zezuzu().frozenCopy(aFrozenCell), nullptr);
    // The reel runs on under the copy: the reel's ground under it hides the symbols going by, and a winning
    // cell, redrawn, shows its reel.
    const SymbolSpriteUnit* ground = zezuzu().frozenGround(aFrozenCell);
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(ground->isVisible());
    EXPECT_EQ(ground->parent(), zezuzu().frozenCopy(aFrozenCell)->parent());
    EXPECT_LT(ground->zOrder(), zezuzu().frozenCopy(aFrozenCell)->zOrder())
        << "the ground lies under the copy";
    EXPECT_EQ(ground->position(), zezuzu().frozenCopy(aFrozenCell)->position());
    for (int row = 0; row < ZezUzuGameLayer::kRows; ++row) {
        for (int reel = 0; reel < ZezUzuGameLayer::kReels; ++reel) {
            EXPECT_EQ(zezuzu().frozenGround({row, reel})->isVisible(), frozen.contains({row, reel}))
                << "row " << row << ", reel " << reel;
        }
    }
    rigRewritten({"66666", "66666", "66666", "66666"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    for (const auto& [cell, type] : frozen) {
        EXPECT_EQ(grid::at({cell.first, cell.second}), type);
    }
    EXPECT_EQ(zezuzu().frozenCopy(aFrozenCell), nullptr) << "the copies go as the respin stops";
    EXPECT_FALSE(zezuzu().frozenGround(aFrozenCell)->isVisible()) << "and the ground with them";

    ASSERT_TRUE(waitUntilIdle(40));
    EXPECT_FALSE(screen().spinState().m_bMoveAllSymbolPending);
    // The respin won on its redrawn cells, so the chain went on with drawn respins until one won nothing.
    EXPECT_GT(lastWin(), firstWin) << "the last win is the whole chain's";
    EXPECT_EQ(coins(), before - totalBet() + lastWin()) << "one bet for the spin and all its respins";
}

TEST_F(ZezUzuTest, ABonusMovesToTheWeightedReelWhichStandsWildInTheLinesPaidAndTheChainIsPaidOnce) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecSymbolShowCol = {1, 0, 0, 1, 0, 0}; });
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"01234", "5B780", "12345", "23456"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_EQ(zezuzu().rules().rules().getBonusPosStore().y, 2) << "the bonus stands on the weighted reel";
    EXPECT_TRUE(grid::reelShows(2, SYMBOL_WILD)) << "its reel is wild in the lines paid";
    const std::int64_t firstWin = lastWin();
    EXPECT_EQ(firstWin, shownGridWin());
    ASSERT_GT(firstWin, 0);

    ASSERT_TRUE(settle());
    EXPECT_GE(lastWin(), firstWin);
    EXPECT_EQ(coins(), before - totalBet() + lastWin()) << "the spin and its respins paid once";
}

} // namespace
