// Zadadi: bones turn cells wild and the spin pays the grid shown, once; the award's scatters turn into the
// chosen symbol, whose cells the free spins hold and frame.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/retired/zadadi/ZadadiGameLayer.h"

using namespace machine;

namespace {

// Plays the machine through real spins with a drawn outcome fixed in advance: each test edits the
// level table, presses spin, then rigs the grid that the rules rewrite. The checks compare three
// views of one result: the cells the rules store, the grid that pays, and the sprites on screen.
// Waiting for the reels to stop comes before reading the grid.
class ZadadiTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Zadadi"));
        finishDailyWinTasks();
    }

    // The cast to a reference throws if another machine's screen is open.
    static ZadadiGameLayer& zadadi() { return dynamic_cast<ZadadiGameLayer&>(screen()); }
    static const ZadadiRules& rules() { return zadadi().rules().rules(); }
};

TEST_F(ZadadiTest, BonesTurnTheirCellsWildAndTheSpinPaysTheGridShownOnce) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 1};
    });
    // Read before the spin takes the bet: with a bet of 100 and a win of 250, the balance must end
    // 150 above this.
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"01234", "5B678", "01234"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::vector<MatrixPos> cells = rules().getChangeWildStore();
    ASSERT_EQ(cells.size(), 3U);
    for (const MatrixPos& cell : cells) {
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
    }
    const std::int64_t due = shownGridWin();
    ASSERT_TRUE(idlePastBigWins());
    for (const MatrixPos& cell : cells) {
        // A cell keeps its row in x and its reel in y, while getSprite takes the reel first.
        const SymbolSpriteUnit* shown = gameState().getSprite(cell.y, cell.x);
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, zadadi().getReelCopySymbol(cell)) << "the wild stands for the cell";
    }
    EXPECT_EQ(lastWin(), due);
    EXPECT_EQ(coins(), before - totalBet() + due);
}

TEST_F(ZadadiTest, TheAwardDrawsASymbolThatTheFreeSpinsHoldInFramesFromSpinToSpin) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneSymbolType = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        level.vecRandomChangeSymbolProb = {1, 1};
    });
    pressSpin();
    rigRewritten(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>(30));
    EXPECT_EQ(rules().getEnumType(), SYMBOL_SCORE_1);
    EXPECT_EQ(rules().getScatterPosStore().size(), 3U);

    // The chosen symbol lands sooner or later; from then on its cells stay.
    ASSERT_TRUE(waitPastBigWins([] { return !zadadi().frameUnits().empty(); }, 120));
    // A copy, so that the cells held now can still be checked after the next spin.
    const std::vector<MatrixPos> held = rules().getFreeSpinPosStore();
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(zadadi().frameUnits().size(), held.size());
    EXPECT_EQ(zadadi().fixedUnits().size(), held.size());
    // The round's win is read while the reels turn, before this spin's own win joins it: 300 here
    // and a grid paying 50 must give 350.
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    const std::int64_t earlier = lastWin();
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
    EXPECT_EQ(lastWin() - earlier, shownGridWin()) << "the round's win grows by the grid shown, once";
    EXPECT_TRUE(zadadi().fixedUnits().empty()) << "the reels show the held symbols themselves";
    for (const MatrixPos& cell : held) {
        EXPECT_EQ(grid::at(cell), SYMBOL_SCORE_1);
    }
}

} // namespace
