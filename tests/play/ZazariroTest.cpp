// Zazariro: a bonus symbol draws the wilds of its row towards it and the spin pays the grid shown; the award
// of free spins shows the taiji with the change type.

#include "lines/ResultGrid.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/play/RetiredMachineTest.h"
#include "themes/retired/zazariro/ZazariroGameLayer.h"

using namespace machine;

namespace {

// Both tests open the machine, start a spin, write a grid over it for the rules to rewrite, and
// then hold what the rules decided against what the screen shows and the game state counts.
class ZazariroTest : public RetiredMachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openRetired("Zazariro")); }

    static ZazariroGameLayer& zazariro() { return dynamic_cast<ZazariroGameLayer&>(screen()); }
};

TEST_F(ZazariroTest, TheBonusDrawsItsRowsWildsAndTheSpinPaysTheGridShownOnce) {
    const std::int64_t before = coins();
    pressSpin();
    // Row 1 has its wild on reel 0 and its bonus on reel 4, so the pull has to fill reels 1 to 3
    // between them.
    rigRewritten({"01234", "W123B", "56780"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    for (int reel = 0; reel < 4; ++reel) {
        EXPECT_EQ(grid::at({1, reel}), SYMBOL_WILD) << reel;
    }
    // Worked out from the rewritten grid, so a win reckoned on the rigged symbols would not match.
    const std::int64_t due = shownGridWin();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastWin(), due);
    EXPECT_EQ(coins(), before - totalBet() + due);
    // Reel 0 is left out because its wild was there from the start.
    for (int reel = 1; reel < 4; ++reel) {
        const SymbolSpriteUnit* shown = gameState().getSprite(reel, 1);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->symbolType(), SYMBOL_WILD) << "the wild laid over the cell";
    }
}

TEST_F(ZazariroTest, TheAwardShowsTheTaijiWithTheChangeTypeAndTheFreeSpinsWon) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        // Outcomes count from zero after the leading entry: the only weight, at index 3, gives
        // change type 2.
        level.vecRandomOneSymbolType = {1, 0, 0, 1};
    });
    pressSpin();
    rigRewritten(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return zazariro().bigTaiji() && zazariro().bigTaiji()->isVisible(); }, 20));
    EXPECT_EQ(zazariro().rules().rules().getChangeType(), 2);
    EXPECT_EQ(zazariro().rules().rules().getFreeSpinTimeStore(), lineLogic().getNextFreeTimes());
    EXPECT_GT(zazariro().rules().rules().getFreeSpinTimeStore(), 0);
    ASSERT_TRUE(waitUntil([] { return !zazariro().bigTaiji()->isVisible(); }, 10))
        << "the taiji goes after 4 s";
    EXPECT_GT(lineLogic().getFreeSpinCount(), 0);
}

} // namespace
