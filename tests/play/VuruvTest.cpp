// Reaper's Night: in free spins the reaper's 9 grows into a big wild over its reel, his fire turns further
// cells wild, and the spin pays the grid that the reels then show, once, with the round.

#include "lines/ResultGrid.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/vuruv/DeathGameLayer.h"

using namespace machine;

namespace {

class VuruvTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Vuruv"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecFreespinChangeSpecialBigwild = {1, 0, 1};
            level.vecSymbolChangeToWildProb = {1, 0, 0, 1};
        });
    }
    DeathGameLayer& reaper() { return dynamic_cast<DeathGameLayer&>(screen()); }
};

TEST_F(VuruvTest, TheStrikeTurnsAReelAndTwoCellsWildAndTheRoundPaysTheGridShownOnce) {
    const std::int64_t before = coins();
    awardFreeSpins(1);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    const std::vector<MatrixPos> marks = reaper().rules().rules().presentedBigWildCells();
    const std::vector<MatrixPos> shots = reaper().rules().rules().presentedChangeToWildCells();
    ASSERT_EQ(marks.size(), 1U);
    ASSERT_EQ(shots.size(), 2U);
    EXPECT_EQ(wildReels(), std::vector<int>{marks.front().y});
    for (const MatrixPos& cell : shots) {
        EXPECT_NE(cell.y, marks.front().y);
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
    }
    const std::int64_t won = lastWin();
    EXPECT_EQ(won, shownGridWin()) << "the pay is that of the grid with the strike's wilds";

    // The big wild comes over the npc layer and goes 2 s later; the shot cells end up showing the wild.
    ASSERT_TRUE(waitUntil([&] { return !reaper().addedBigWilds().empty(); }, 4));
    ASSERT_TRUE(waitUntil([&] { return reaper().addedBigWilds().empty(); }, 4));
    ASSERT_TRUE(waitUntil(
        [&] {
            return std::ranges::all_of(shots, [](const MatrixPos& cell) {
                const SymbolSpriteUnit* shown = gameState().getSprite(cell.y, cell.x);
                return shown && shown->getCCBName() == "Socre_" + themeName() + "_Wild.ccbi";
            });
        },
        4));

    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    EXPECT_EQ(coins(), before) << "nothing is paid before the round's result";
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + won);
}

TEST_F(VuruvTest, APaidSpinHasNoStrikeAndShowsItsLinesAtOnce) {
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(playRewritten(smallWinGrid()));
    EXPECT_TRUE(reaper().rules().rules().presentedBigWildCells().empty());
    EXPECT_FALSE(lineLogic().checkCopyCurrSpinEffectType(DeathRules::kStrike));
    const std::int64_t won = lastWin();
    EXPECT_EQ(won, smallWin());
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + won);
}

} // namespace
