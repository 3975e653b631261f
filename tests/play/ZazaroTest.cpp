// Sleuth's Lens (Zazaro): a bonus symbol's magnifier searches the window that the rules chose and the cells
// they turned wild show their wilds; the spin pays the grid shown, once, and the effect leaves nothing
// behind.

#include "engine/core/Clock.h"
#include "engine/scene/Sprite.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/EffectPace.h"
#include "themes/zazaro/ZazaroGameLayer.h"

#include <algorithm>
#include <optional>

using namespace machine;

namespace {

// The fixture fixes the random counts, so a rigged grid leads to a known number of wilds. The
// rules settle the wilds as the reels stop and record the cells, which the tests read back through
// readCells; the magnifier effect then plays over a result already decided. The tests therefore
// check the grid and the win first, the pictures while the effect runs, and the clean-up once the
// machine is idle.
class ZazaroTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Zazaro"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            // Each row has one weight after its leading entry, and its place there, counted from
            // zero, is the outcome: index 4 gives three wilds in a paid spin, index 3 below gives
            // two in a free spin, and index 2 of the last row gives one bonus symbol a free spin.
            level.vecSymbolChangeWildProb = {1, 0, 0, 0, 1};
            level.vecSymbolChangeToWildProb = {1, 0, 0, 1};
            level.vecFsBonusProb = {1, 0, 1};
        });
    }
    static ZazaroGameLayer& lens() { return dynamic_cast<ZazaroGameLayer&>(screen()); }
    // Looks at the picture on the reel, not at the grid, which holds the wild before the magnifier
    // has shown it. A cell with no sprite counts as not showing one.
    static bool showsWild(const MatrixPos& cell) {
        const SymbolSpriteUnit* shown = screen().getReelCopySymbol(cell);
        return shown && shown->getCCBName() == "Socre_Zazaro_Wild.ccbi";
    }
};

TEST_F(ZazaroTest, TheMagnifierShowsTheWildsOfTheWindowAndTheSpinPaysTheGridShownOnce) {
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "23B56", "34567"}));
    const std::vector<MatrixPos> wilds = GameModeZazaro::readCells(GameModeZazaro::kChangeSymbolPos);
    const std::vector<MatrixPos> window = GameModeZazaro::readCells(GameModeZazaro::kMagnifierPos);
    ASSERT_EQ(wilds.size(), 3U);
    ASSERT_EQ(window.size(), 4U);
    for (const MatrixPos& cell : wilds) {
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
        EXPECT_NE(std::ranges::find(window, cell), window.end()) << "inside the window searched";
    }
    // Read before the effect plays, so the balance check at the end also shows that the search
    // adds nothing to the win.
    const std::int64_t won = lastWin();
    EXPECT_EQ(won, shownGridWin());
    ASSERT_TRUE(waitUntil([] { return lens().magnifier() != nullptr; }, 2)) << "the magnifier is laid";
    ASSERT_TRUE(waitUntil([&] { return std::ranges::all_of(wilds, showsWild); }, 6))
        << "each cell shows the wild where the rules put it";
    // World positions let the two lamps be compared whatever node each hangs from.
    const engine::Vec2 left = lens().lightLeft()->worldPosition();
    const engine::Vec2 right = lens().lightRight()->worldPosition();
    EXPECT_NEAR(left.x, right.x, 1) << "both lamps end on one point";
    EXPECT_NEAR(left.y, right.y, 1);
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(lens().effectNodes(), 0U);
    EXPECT_EQ(coins(), before - totalBet() + won);
}

TEST_F(ZazaroTest, TheLampsGoBackToTheirCornersWhenTheSearchIsOver) {
    const engine::Vec2 left = lens().lightLeft()->position();
    const engine::Vec2 right = lens().lightRight()->position();
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "23B56", "34567"}));
    // Without first seeing a lamp leave its corner, the checks below would also pass if the lamps
    // never moved.
    ASSERT_TRUE(waitUntil([&] { return !(lens().lightLeft()->position() == left); }, 4)) << "they swing over";
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(lens().lightLeft()->position(), left);
    EXPECT_EQ(lens().lightRight()->position(), right);
    EXPECT_TRUE(lens().lightLeft()->isVisible());
    EXPECT_TRUE(lens().lightRight()->isVisible());
}

TEST_F(ZazaroTest, TheMagnifierHoldsTheQueueForSevenSecondsFromItsStart) {
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "23B56", "34567"}));
    const std::optional<int> frames = framesHoldingQueue(*this, ZazaroRules::kMagnifier);
    // The tolerance is two frames either way: at 60 frames a second, 418 to 422 would pass.
    ASSERT_TRUE(frames);
    // Clean-up at 6 s, the next effect 1 s later; the first step waits a frame.
    EXPECT_NEAR(*frames, std::lround(7.0 * engine::kFramesPerSecond), 2);
    ASSERT_TRUE(idlePastBigWins());
}

TEST_F(ZazaroTest, TwoBonusSymbolsLeaveNoMagnifierOrBonusAnimationBehind) {
    pressSpin();
    // The bonus symbols stand in opposite corners, and two nodes for each make the four awaited
    // below.
    ASSERT_TRUE(playRewritten({"B2345", "23456", "3456B"}));
    ASSERT_TRUE(waitUntil([] { return lens().effectNodes() == 4; }, 2))
        << "one bonus animation and magnifier each";
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(lens().effectNodes(), 0U) << "all of them go at the end, not only the last";
    EXPECT_EQ(lens().magnifier(), nullptr);
}

TEST_F(ZazaroTest, AWindowWithNothingToChangeStillPlaysTheSearchAndGoesOn) {
    pressSpin();
    // Only B, S and W are on the grid, so the list of changed cells stays empty; the effect must
    // still be queued and must still let the queue go on.
    ASSERT_TRUE(playRewritten({"BSWSB", "WSBWS", "BWSBW"}));
    EXPECT_TRUE(GameModeZazaro::readCells(GameModeZazaro::kChangeSymbolPos).empty());
    EXPECT_TRUE(lineLogic().checkCopyCurrSpinEffectType(ZazaroRules::kMagnifier));
    ASSERT_TRUE(idlePastBigWins());
}

TEST_F(ZazaroTest, AFreeSpinGetsItsOwnBonusSymbolAndTheRoundPaysOnce) {
    const std::int64_t before = coins();
    awardFreeSpins(1);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    // No bonus symbol is rigged here, so the one found below was added by the rules.
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    const std::vector<MatrixPos> bonuses = GameModeZazaro::readCells(GameModeZazaro::kBonusSymbolPos);
    ASSERT_EQ(bonuses.size(), 1U);
    EXPECT_EQ(grid::at(bonuses.front()), SYMBOL_BONUS) << "it landed with the reels";
    const std::vector<MatrixPos> wilds = GameModeZazaro::readCells(GameModeZazaro::kChangeSymbolPos);
    EXPECT_EQ(wilds.size(), 2U) << "the free spins' own count";
    const std::int64_t won = lastWin();
    EXPECT_EQ(won, shownGridWin());
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    // The free spin costs no bet, and its win stays out of the balance until the result popup is
    // collected.
    EXPECT_EQ(coins(), before);
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + won);
}

} // namespace
