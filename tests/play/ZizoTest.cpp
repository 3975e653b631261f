// Crow's Harvest (Zizo): the centre's wild spreads to drawn cells and the crow's bonus drops a big wild onto
// reel 1 or 3; each spin pays the grid that it shows, and the next spin starts when the effect is done.

#include "lines/ResultGrid.h"
#include "reels/ReelParts.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/themes/common/ShownFoot.h"
#include "themes/zizo/ZeviGameLayer.h"
#include "tools/driver/LevelRows.h"

using namespace machine;

namespace {

class ZizoTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Zizo"));
        finishDailyWinTasks();
    }
    static ZeviGameLayer& layer() { return dynamic_cast<ZeviGameLayer&>(screen()); }
    /// The centre shows a wild spreading to `cells` cells, or (with -1) the crow's bonus, whose big wild
    /// lands on `reel`.
    static void centreShows(int cells, int reel = 3) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([cells, reel](CsvLevelsInfo& level) {
            if (cells < 0) {
                level.vecSymbolChangeToWildProb = {1, 1};
                level.vecRandomChangeBigPro = {1, 0, 0, 0, 0, 0};
                level.vecRandomChangeBigPro[static_cast<std::size_t>(reel) + 1] = 1;
            } else {
                level.vecSymbolChangeToWildProb = {1, 0, 1};
                level.vecRandChangeToWildProb = always(cells);
            }
        });
    }
    static int countOf(TAG_SYMBOL_TYPE type) {
        int count = 0;
        for (int row = 0; row < grid::rows(); ++row) {
            for (int reel = 0; reel < grid::reels(); ++reel) {
                count += grid::at({.x = row, .y = reel}) == type ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(ZizoTest, TheCentresWildSpreadsToTheDrawnCellsAndTheSpinPaysTheGridShownOnce) {
    centreShows(4);
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(playRewritten({"S1234", "23B45", "34567"}));
    EXPECT_EQ(grid::at(ZizoRules::kCentre), SYMBOL_WILD);
    EXPECT_EQ(countOf(SYMBOL_WILD), 5) << "the centre and the four cells it spread to";
    EXPECT_EQ(countOf(SYMBOL_SCATTER) + countOf(SYMBOL_BONUS), 0) << "neither shows off the centre";
    const std::int64_t won = lastWin();
    EXPECT_EQ(won, shownGridWin()) << "the pay is the grid's that the reels show";
    EXPECT_TRUE(layer().isSpecialBg()) << "the harvest look shows while the spread plays";
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + won);
    for (const MatrixPos& cell : layer().rules().rules().getChangeToWildPos()) {
        const SymbolSpriteUnit* shown = gameState().getSprite(cell.y, cell.x);
        EXPECT_TRUE(shown != nullptr && shown->symbolType() == SYMBOL_WILD)
            << "a wild shows where the rules put it";
    }

    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    EXPECT_FALSE(layer().isSpecialBg()) << "the next spin turns the look back";
    ASSERT_NE(layer().fixSymbol(), nullptr);
    EXPECT_TRUE(layer().fixSymbol()->isVisible());
}

TEST_F(ZizoTest, AWildCentreThatSpreadsToNoCellStillHandsTheQueueOn) {
    centreShows(0);
    pressSpin();
    ASSERT_TRUE(playRewritten({"01234", "23456", "34567"}));
    EXPECT_EQ(countOf(SYMBOL_WILD), 1);
    ASSERT_TRUE(idlePastBigWins(8)) << "the spread of no cell ends like any other";
    pressSpin();
    EXPECT_TRUE(waitUntil(reelsTurn));
}

TEST_F(ZizoTest, TheCrowTakesTheBonusAndDropsABigWildOnItsReelThatPaysOnce) {
    for (const int reel : {3, 1}) {
        centreShows(-1, reel);
        const std::int64_t before = coins();
        pressSpin();
        ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
        EXPECT_EQ(wildReels(), (std::vector<int>{reel}));
        EXPECT_EQ(grid::at(ZizoRules::kCentre), SYMBOL_WILD) << "the bonus centre turns wild too";
        const std::int64_t won = lastWin();
        EXPECT_EQ(won, shownGridWin());
        ASSERT_TRUE(waitUntil(
            [reel] {
                return layer().landedBigWild() != nullptr &&
                       gameState().getSprite(reel, 0) == layer().landedBigWild();
            },
            4))
            << "the big wild lands";
        EXPECT_FALSE(layer().fixSymbol()->isVisible()) << "the crow left its perch with the bonus";
        // The reel's own wilds show beneath the big wild: its plate, inset from its picture's edge, reaches
        // below the lowest one's caption.
        EXPECT_LT(pictures::shownFoot(*layer().landedBigWild()),
                  pictures::shownFoot(*screen().reelLayer(reel)->getSpUnitInRow(0)) - 1);
        for (int row = 0; row < grid::rows(); ++row) {
            EXPECT_EQ(gameState().getSprite(reel, row), layer().landedBigWild())
                << "registered for every row";
        }
        ASSERT_TRUE(idlePastBigWins());
        EXPECT_EQ(coins(), before - totalBet() + won);
    }
}

// Scatters land nowhere and bonus symbols only on the centre: the strips that run by show neither, where
// running strips showed scatters that no stop could give.
TEST_F(ZizoTest, TheRunningStripsShowNoScatterNorBonusSymbol) {
    int cells = 0;
    for (int spin = 0; spin < 5; ++spin) {
        pressSpin();
        ASSERT_TRUE(waitUntil(reelsTurn));
        for (int reel = 0; SlotReelLayer* layer = screen().reelLayer(reel); ++reel) {
            const ReelStrip& strip = layer->parts().strip;
            for (int index = 0; index < strip.size(); ++index) {
                const TAG_SYMBOL_TYPE type = strip[index].stripSymbolType;
                EXPECT_NE(type, SYMBOL_SCATTER) << "spin " << spin << ", reel " << reel << ", cell " << index;
                EXPECT_TRUE(type != SYMBOL_BONUS || reel == 2)
                    << "spin " << spin << ", reel " << reel << ", cell " << index;
                ++cells;
            }
        }
        ASSERT_TRUE(idlePastBigWins(8)) << describe();
    }
    EXPECT_GT(cells, 0);
}

} // namespace
