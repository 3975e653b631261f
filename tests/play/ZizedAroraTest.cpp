// Tiger Dawn: reels full of tigers turn into big wilds when the reels stop and pay wild; in free spins a
// drawn reel is wild and fixed.

#include "lines/ResultGrid.h"
#include "machine/screen/SlotGameModeOne.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/zizedarora/ZizedAroraGameLayer.h"

using namespace machine;

namespace {

class ZizedAroraTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("ZizedArora"));
        finishDailyWinTasks();
    }
    static bool reelIsWild(int reel) {
        const auto cells = grid::ofReel(reel);
        return std::ranges::all_of(cells,
                                   [](const MatrixPos& cell) { return grid::at(cell) == SYMBOL_WILD; });
    }
};

TEST_F(ZizedAroraTest, ReelsOfTigersBecomeBigWildsAtTheStopAndPayWild) {
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(playRewritten({"00345", "00456", "00567"}));
    EXPECT_TRUE(reelIsWild(0));
    EXPECT_TRUE(reelIsWild(1));
    const std::int64_t won = lastWin();
    EXPECT_GT(won, 0);
    // The big wilds stand over both reels 1.2 s into the effect, and hold the queue 2 s more.
    constexpr float kBigWildAfter = 1.2f;
    constexpr float kLinesAfter = 2;
    const auto bigWilds = [this] {
        return std::ranges::count_if(findAll<SymbolSpriteUnit>(), [](const SymbolSpriteUnit* unit) {
            return unit->getCCBName() == "Score_" + themeName() + "_Big_Wild.ccbi";
        });
    };
    const auto playsTigers = [] { return lineLogic().getNowPlayEffectType() == ZizedAroraRules::kNineReels; };
    ASSERT_TRUE(waitUntil(playsTigers, 5));
    wait(kBigWildAfter - 0.15f);
    EXPECT_EQ(bigWilds(), 0) << "not before 1.2 s";
    ASSERT_TRUE(waitUntil([&] { return bigWilds() >= 2; }, 0.3f));
    wait(kLinesAfter - 0.15f);
    EXPECT_TRUE(playsTigers()) << "the big wilds hold the queue 2 s";
    // Then the lines show, a moment ahead of the next effect.
    EXPECT_TRUE(waitUntil([&] { return !playsTigers(); }, 0.6f));
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + won);
}

TEST_F(ZizedAroraTest, EachFreeSpinHoldsTheDrawnReelWildAndFixed) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecFsBigWildFullCol = {1, 0, 0, 0, 1, 0}; });
    awardFreeSpins(2);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"00345", "00456", "00567"}));
    EXPECT_TRUE(reelIsWild(3));
    EXPECT_FALSE(reelIsWild(0)) << "a reel of tigers is broken up in free spins";
    EXPECT_EQ(ProbabilityCtrl::SharedProbaInfo()->getFixReelNum(), 3);
}

} // namespace
