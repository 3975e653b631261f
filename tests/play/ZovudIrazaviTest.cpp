// ZovudIrazavi: a bonus symbol brings half-shown big wilds, which are pushed into place so that their reels
// pay as whole wild reels, once, with the grid shown; in free spins every spin does.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/play/RetiredMachineTest.h"
#include "themes/retired/zovudirazavi/ZovudIrazaviGameLayer.h"

using namespace machine;

namespace {

class ZovudIrazaviTest : public RetiredMachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openRetired("Zovudirazavi")); }

    static ZovudIrazaviGameLayer& chili() { return dynamic_cast<ZovudIrazaviGameLayer&>(screen()); }
    static const ZovudIrazaviRules& rules() { return chili().rules().rules(); }

    /// Every reel that got a big wild pays as a wild reel, and its pushed big wild stands for its rows.
    void expectPushedWildReels() {
        ASSERT_FALSE(rules().getvecHalfBigSymbolPosStore().empty());
        for (const MatrixPos& placed : rules().getvecHalfBigSymbolPosStore()) {
            SCOPED_TRACE(placed.y);
            for (int row = 0; row < 3; ++row) {
                EXPECT_EQ(grid::at({.x = row, .y = placed.y}), SYMBOL_WILD);
            }
            const SymbolSpriteUnit* big = screen().reelLayer(placed.y)->getBigSymbolSp();
            ASSERT_NE(big, nullptr) << "the reel drew the big wild at its offset";
            EXPECT_TRUE(waitUntil(
                [&] {
                    return gameState().getSprite(placed.y, 0) == big &&
                           gameState().getSprite(placed.y, 1) == big &&
                           gameState().getSprite(placed.y, 2) == big;
                },
                10))
                << "the push makes it the node of every row";
        }
    }
};

TEST_F(ZovudIrazaviTest, ABonusBringsTwoBigWildsPushedIntoPlaceAndTheSpinPaysTheGridShownOnce) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 1};
    });
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"01234", "5B678", "01234"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_EQ(rules().getvecHalfBigSymbolPosStore().size(), 2U);
    const std::int64_t due = shownGridWin();
    expectPushedWildReels();
    const SymbolSpriteUnit* bonus = screen().getReelCopySymbol({.x = 1, .y = 1});
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->getCCBName(), "Socre_Zovudirazavi_Bonus2.ccbi") << "the bonus shows the count it brings";
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastWin(), due);
    EXPECT_EQ(coins(), before - totalBet() + due);
}

TEST_F(ZovudIrazaviTest, EveryFreeSpinPushesItsBigWilds) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeSymbolProb = {1, 0, 1};
    });
    // A bonus symbol drawn beneath the scatters would bring its big wilds over one of their reels.
    drawNoBonus();
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>(30));
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(waitPastBigWins(reelsTurn));
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
        EXPECT_EQ(rules().getvecHalfBigSymbolPosStore().size(), 1U);
        EXPECT_TRUE(lineLogic().checkCopyCurrSpinEffectType(ZovudIrazaviRules::kFreeSpinBigWilds));
        expectPushedWildReels();
    }
}

} // namespace
