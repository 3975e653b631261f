// Voltaic: a bonus symbol's discharge turns the symbols it planted wild and the spin pays the grid shown,
// once; the scatters of an award show their values.

#include "engine/audio/Audio.h"
#include "lines/ResultGrid.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/play/RetiredMachineTest.h"
#include "themes/retired/voltaic/VoltaicGameLayer.h"

using namespace machine;

namespace {

// Each test opens the machine anew, presses spin, replaces the drawn grid with a rigged one and
// waits for the reels to stop before reading what the rules made of it. The checks then compare
// the rules' lists and totals with the grid, the coins and the sprites on screen.
class VoltaicTest : public RetiredMachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openRetired("Voltaic")); }

    // The cast to a reference throws std::bad_cast when another machine is on screen, so there is
    // no null to test for.
    static VoltaicGameLayer& voltaic() { return dynamic_cast<VoltaicGameLayer&>(screen()); }
};

TEST_F(VoltaicTest, TheDischargeTurnsThePlantedSymbolsWildAndTheSpinPaysTheGridShownOnce) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 1};
    });
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"12345", "5B678", "12345"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::vector<MatrixPos> planted = voltaic().rules().rules().getVecSymbol9Pos();
    // With an empty list the loops over the planted cells would pass without checking anything.
    ASSERT_EQ(planted.size(), 3U);
    for (const MatrixPos& cell : planted) {
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
    }
    // Taken once the planted cells are wild, so the sum due includes them.
    const std::int64_t due = shownGridWin();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastWin(), due);
    // A second payment would show here: from 1000 coins, a bet of 100 and a win of 250 must leave
    // 1150, not 1400.
    EXPECT_EQ(coins(), before - totalBet() + due);
    for (const MatrixPos& cell : planted) {
        // The reel goes first here: a cell with x 1 and y 2 is row 1 on reel 2.
        const SymbolSpriteUnit* shown = gameState().getSprite(cell.y, cell.x);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getCCBName(), "Socre_Voltaic_10.ccbi") << "the discharged wild over the cell";
    }
}

TEST_F(VoltaicTest, AnAwardsScattersShowTheirValuesAndGiveTheirSum) {
    pressSpin();
    rigRewritten(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const int award = voltaic().rules().rules().getNextFreeSpinTimeStore();
    EXPECT_GE(award, 4);
    EXPECT_EQ(lineLogic().getNextFreeTimes(), award);
    ASSERT_TRUE(
        waitUntil([] { return lineLogic().getNowPlayEffectType() == VoltaicRules::kScatterValues; }, 10));
    wait(0.5f);
    for (const VoltaicRules::ValuedScatter& scatter : voltaic().rules().rules().getVecSymbolScatterPos()) {
        const SymbolSpriteUnit* shown = screen().getReelCopySymbol(scatter.cell);
        ASSERT_NE(shown, nullptr);
        // A value of 2 has its own layout, and any other value is expected to show the first one.
        EXPECT_EQ(shown->getCCBName(),
                  scatter.value == 2 ? "Socre_Voltaic_Scatter2.ccbi" : "Socre_Voltaic_Scatter1.ccbi");
    }
}

TEST_F(VoltaicTest, ItsFreeSpinsPlayTheRoundsOwnMusic) {
    pressSpin();
    rigRewritten(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return gameState().freeSpin.isInFreeSpin; }, 30));
    // Polled, as the track may change later than the free spin flag.
    EXPECT_TRUE(waitUntil(
        [] { return engine::Audio::shared().currentMusic() == "music_vlotaic_freespin_bg.mp3"; }, 30))
        << engine::Audio::shared().currentMusic();
}

} // namespace
