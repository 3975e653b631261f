// Zuza: in free spins each wild turns into the wild of its drawn multiplier; the base game multiplies nothing
// and pays the grid shown, once.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/retired/zuza/ZuzaGameLayer.h"

using namespace machine;

namespace {

class ZuzaTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Zuza"));
        finishDailyWinTasks();
    }

    static ZuzaGameLayer& zuza() { return dynamic_cast<ZuzaGameLayer&>(screen()); }
};

TEST_F(ZuzaTest, AFreeSpinsWildsShowTheirOwnMultipliers) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneSymbolRase = {1, 0, 0, 0, 1};
    });
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>(30));
    ASSERT_TRUE(playRewritten({"0W0W0", "12345", "23456"}));
    const std::vector<MatrixPos> wilds = zuza().rules().getFreeSpinWildPos();
    ASSERT_EQ(wilds.size(), 2U);
    EXPECT_EQ(zuza().rules().getFreeSpinRaseNum(), (std::vector<int>{3, 3}));
    ASSERT_TRUE(waitUntil(
        [&] {
            const SymbolSpriteUnit* wild = gameState().getSprite(wilds[1].y, wilds[1].x);
            return wild && wild->getCCBName() == ZuzaGameLayer::multiplierWildLayout(3);
        },
        10));
    EXPECT_EQ(gameState().getSprite(wilds[0].y, wilds[0].x)->getCCBName(),
              ZuzaGameLayer::multiplierWildLayout(3));
}

TEST_F(ZuzaTest, TheBaseGameMultipliesNothing) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"0W0W0", "12345", "23456"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_TRUE(zuza().rules().getFreeSpinWildPos().empty());
    const std::int64_t due = shownGridWin();
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(lastWin(), due);
    EXPECT_EQ(coins(), before - totalBet() + due);
}

} // namespace
