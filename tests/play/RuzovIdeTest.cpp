// RuzovIde: a base spin's bonus turns its gathered cells wild and the spin pays the grid shown, once; in free
// spins tall wilds stand over the reels of the cells and leave as the reels stop again.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/retired/ruzovide/RuzovIdeGameLayer.h"

using namespace machine;

namespace {

class RuzovIdeTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("RuzovIde"));
        finishDailyWinTasks();
    }

    static RuzovIdeGameLayer& ruzovIde() { return dynamic_cast<RuzovIdeGameLayer&>(screen()); }
};

TEST_F(RuzovIdeTest, TheGatheredCellsTurnWildAndTheSpinPaysTheGridShownOnce) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
    });
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"11234", "5B678", "31234"});
    EXPECT_TRUE(ruzovIde().rules().getHaveBouns()) << "the draw says so, before the reels stop";
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::vector<MatrixPos> cells = ruzovIde().rules().rules().getSymbolPos();
    ASSERT_EQ(cells.size(), 3U);
    for (const MatrixPos& cell : cells) {
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
    }
    const std::int64_t due = shownGridWin();
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(lastWin(), due);
    EXPECT_EQ(coins(), before - totalBet() + due);
}

TEST_F(RuzovIdeTest, AFreeSpinsTallWildsStandOverTheirReelsAndLeaveWithTheNextStop) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 0, 1};
        level.vecRandomChangeBigPro = {1, 0, 0, 1};
    });
    // A bonus symbol drawn beneath the rigged grid would gather its cells wild over a scatter, and a free
    // spin that draws scatters of its own keeps their reels as they are.
    drawNoBonus();
    drawNoScatters();
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>(30));
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 60));
    const std::int64_t earlier = lastWin();
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
    EXPECT_EQ(lastWin() - earlier, shownGridWin()) << "the round's win grows by the grid shown, once";
    ASSERT_TRUE(waitUntil([] { return ruzovIde().tallWilds().size() == 2; }, 10));
    const std::vector<MatrixPos> cells = ruzovIde().rules().rules().getSymbolPos();
    ASSERT_EQ(cells.size(), 2U);
    for (const MatrixPos& cell : cells) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(grid::at({.x = row, .y = cell.y}), SYMBOL_WILD);
        }
    }
    ASSERT_TRUE(waitUntil([] {
        const auto& walls = ruzovIde().tallWilds();
        return std::ranges::all_of(walls, [](const auto& wild) { return wild && wild->isVisible(); });
    }));
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const SymbolSpriteUnit* wild = ruzovIde().tallWilds()[index].get();
        EXPECT_EQ(wild->getCCBName(), RuzovIdeGameLayer::tallWildLayout(cells[index].y));
        EXPECT_EQ(gameState().getSprite(cells[index].y, 2), wild);
    }
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
    for (const auto& wild : ruzovIde().tallWilds()) {
        EXPECT_FALSE(wild) << "the reels cleared it";
    }
}

} // namespace
