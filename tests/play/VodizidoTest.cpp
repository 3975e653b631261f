// Vodizido: stacks of the best symbols hatch from eggs as the reels stop; in free spins a reel is wild, and
// an owed big win is written on the two free spins chosen for it.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/vodizido/VodizidoGameLayer.h"
#include "tools/driver/MissRecord.h"

#include <algorithm>

using namespace machine;

namespace {

class VodizidoTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Vodizido"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomOneBoolTag = {1, 1, 0};
            level.vecFsBigWildFullCol = {1, 0, 0, 0, 1};
        });
    }

    /// `rigRewritten` over a grid that holds no big wild of the draw's.
    static void rigDrawn(const Grid& grid) {
        for (int reel = 0; reel < grid::reels(); ++reel) {
            ProbabilityCtrl::SharedProbaInfo()->setBigSymLocalDataNull(reel);
        }
        rigRewritten(grid);
    }
    static GameModeVodizido& rules() { return *static_cast<GameModeVodizido*>(screen().getGameMode()); }
    static std::vector<MatrixPos> wildCells() {
        std::vector<MatrixPos> cells;
        for (const MatrixPos& cell : grid::visible()) {
            if (grid::at(cell) == SYMBOL_WILD) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
};

TEST_F(VodizidoTest, AStackOnAWinningLineHatchesAndItsSymbolsShowAgainBeforeTheLines) {
    const std::int64_t before = coins();
    pressSpin();
    rigDrawn({"04567", "00078", "06781"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::vector<MatrixPos> eggs{{1, 0}, {0, 0}, {2, 0}};
    EXPECT_EQ(rules().rules().getDanPos(), eggs);
    EXPECT_TRUE(lineLogic().checkCopyCurrSpinEffectType(VodizidoRules::kEggs));
    const std::int64_t won = lastWin();
    EXPECT_EQ(won, shownGridWin());
    wait(0.2f);
    EXPECT_EQ(screen().reelLayer(0)->getvecSpriteIceTime().size(), 3U) << "an egg over each cell";
    for (const MissRecord::Entry& missed : MissRecord::find()->take()) {
        EXPECT_NE(missed.miss.name, "sound_vodizido_dan.mp3") << "the eggs crack in silence";
    }
    for (const MatrixPos& cell : eggs) {
        EXPECT_FALSE(screen().getReelCopySymbol(cell)->isVisible());
    }
    wait(VodizidoGameLayer::kHatchSeconds);
    for (const MatrixPos& cell : eggs) {
        EXPECT_TRUE(screen().getReelCopySymbol(cell)->isVisible()) << "hatched";
    }
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + won) << "paid once";

    // A spin without a stack of three hatches nothing, and the eggs go as its reels stop. The rules read the
    // rigged grid again, as a stack drawn under it would hatch.
    pressSpin();
    rigDrawn({"01234", "12340", "23401"});
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_TRUE(screen().reelLayer(0)->getvecSpriteIceTime().empty());
    EXPECT_FALSE(lineLogic().checkCopyCurrSpinEffectType(VodizidoRules::kEggs));
}

TEST_F(VodizidoTest, FreeSpinsHoldTheirDrawnReelWildAndAnOwedBigWinComesOnTheTwoChosen) {
    // Free spins drawn in the round would move its count past those chosen, or its end past the wait.
    drawNoScatters();
    ProbabilityCtrl::SharedProbaInfo()->setIsInBigWinCtrl(true);
    pressSpin();
    rigDrawn(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>());
    EXPECT_FALSE(ProbabilityCtrl::SharedProbaInfo()->getIsInBigWinCtrl())
        << "taken by the machine that owes it";
    const std::vector<int> chosen = rules().rules().bigWins().vecBigWinTimes();
    ASSERT_EQ(chosen.size(), 2U);
    ASSERT_TRUE(idlePastBigWins());

    // The free spins play as drawn: the forced grids are the rules' own.
    const int round = lineLogic().getFreeSpinCount();
    ASSERT_GE(round, 5);
    int written = 0;
    constexpr int kLongestRound = 30;
    for (int spin = 0; spin < kLongestRound && lineLogic().getFreeSpinCount() > 0; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(waitForNextSpin());
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
        const int reel = rules().rules().wildReel();
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(grid::at({.x = row, .y = reel}), SYMBOL_WILD);
        }
        EXPECT_NE(screen().reelLayer(reel)->getBigSymbolSp(), nullptr) << "standing as one big symbol";
        if (rules().rules().wroteBigWin()) {
            ++written;
            EXPECT_LT(reel, 3);
            EXPECT_EQ(wildCells().size(), 3U) << "no wild but the wild reel's";
            EXPECT_GT(lineLogic().getSpinValidLineInfo().size(), 0U);
        } else {
            EXPECT_EQ(reel, 3);
        }
    }
    EXPECT_EQ(written, 2) << "on each of the two free spins chosen, once";
    EXPECT_TRUE(rules().rules().bigWins().vecBigWinTimes().empty());
}

} // namespace
