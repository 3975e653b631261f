// Rorovur: a bonus symbol gathers one pay symbol that turns wild and pays the grid shown; in free spins two
// wild sprites roam from the last spin's cells to the new ones.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/play/RetiredMachineTest.h"
#include "themes/retired/rorovur/RorovurGameLayer.h"

using namespace machine;

namespace {

class RorovurTest : public RetiredMachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openRetired("Rorovur")); }

    static RorovurGameLayer& rorovur() { return dynamic_cast<RorovurGameLayer&>(screen()); }
};

TEST_F(RorovurTest, TheGatheredSymbolTurnsWildAndTheSpinPaysTheGridShownOnce) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
    });
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"01234", "5B678", "01234"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::vector<MatrixPos> gathered = rorovur().rules().rules().getChangeWildPos();
    ASSERT_EQ(gathered.size(), 3U);
    for (const MatrixPos& cell : gathered) {
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
    }
    const std::int64_t due = shownGridWin();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastWin(), due);
    EXPECT_EQ(coins(), before - totalBet() + due);
}

TEST_F(RorovurTest, InFreeSpinsTwoWildSpritesRoamToTheNewCellsAndLeaveWithTheRound) {
    // A bonus symbol drawn beneath the scatters would turn cells around it wild, over a scatter too.
    drawNoBonus();
    startSpin(scatterGrid());
    // A scatter drawn in a free spin holds the last reels turning past the wilds' landing, 2.5 s into it, and
    // each reel registers its own sprites as it stops.
    drawNoScatters();
    ASSERT_TRUE(waitFor<FreeSpinLayer>());
    ASSERT_TRUE(waitUntil([] { return rorovur().movingWild(0) && rorovur().movingWild(1); }, 30));
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        // The free spins are drawn: a big win among them celebrates until it is collected.
        ASSERT_TRUE(waitPastBigWins(reelsTurn));
        const std::vector<MatrixPos> cells = rorovur().rules().rules().getNextTwoWildPos();
        ASSERT_EQ(cells.size(), 2U);
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
        wait(3);
        for (int index = 0; index < 2; ++index) {
            SymbolSpriteUnit* wild = rorovur().movingWild(index);
            ASSERT_NE(wild, nullptr);
            EXPECT_EQ(wild->getSymbolPos(), cells[static_cast<std::size_t>(index)]);
            EXPECT_EQ(gameState().getSprite(cells[static_cast<std::size_t>(index)].y,
                                            cells[static_cast<std::size_t>(index)].x),
                      wild);
        }
    }
    lineLogic().setFreeSpinCount(0);
    rorovur().setFsOverEffectChange();
    EXPECT_EQ(rorovur().movingWild(0), nullptr);
}

} // namespace
