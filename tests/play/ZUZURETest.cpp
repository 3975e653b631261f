// Rainbow Rush (ZUZURE) played whole: a bonus symbol's path turns wild and pays, three bonus symbols on a
// line never hold the machine up, and in free spins the tag symbols come back from the rainbow as wilds; the
// lines wait for the effects.

#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "state/Config.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/zuzure/ZUZUREGameLayer.h"
#include "tools/driver/LevelRows.h"

using namespace machine;

namespace {

class ZUZURETest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("ZUZURE"));
        finishDailyWinTasks();
    }
    static ZUZUREGameLayer& machineScreen() { return dynamic_cast<ZUZUREGameLayer&>(screen()); }
    static const ZUZURERules& rules() { return machineScreen().rules().rules(); }
    bool collectBigWin() {
        if (!find<BigAndMegaLayer>()) {
            return false;
        }
        tap(engine::screenCenter() + engine::Vec2{0, 200});
        wait(1);
        (void)tapLabel("COLLECT");
        return true;
    }
    /// Waits until the spin has ended, taking a big win's celebration on the way.
    bool settle() {
        return waitUntil([this] { return screen().spinState().areGatesOpen() || (collectBigWin(), false); },
                         30);
    }
};

TEST_F(ZUZURETest, ABonusPathTurnsWildAndThreeBonusSymbolsOnALineNeverHoldTheMachineUp) {
    for (const Grid& grid : {Grid{"01234", "1B340", "23401"}, Grid{"01234", "BBB40", "23401"}}) {
        const std::int64_t before = coins();
        pressSpin();
        // The grid is rigged before the rules draw the bonus's path, so that it is drawn on this grid.
        rigRewritten(grid);
        ASSERT_TRUE(settle()) << describe();
        ASSERT_FALSE(rules().getVecChangeWildPos().empty());
        for (const MatrixPos& cell : rules().getVecChangeWildPos()) {
            EXPECT_EQ(reelConfig().getSelValidSymbolData(cell.x, cell.y).symbolType, SYMBOL_WILD);
        }
        EXPECT_EQ(coins(), before - totalBet() + lastWin());
    }
}

TEST_F(ZUZURETest, InFreeSpinsTheTagSymbolsComeBackFromTheRainbowAsWildsAndTheRoundPaysItsSpins) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandomChangeSymbolProb = always(2); });
    // A bonus symbol drawn beneath the scatters would turn its path wild over them, and scatters drawn in the
    // round would lengthen it past its waits.
    drawNoBonus();
    drawNoScatters();
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 30)) << describe();
    int rainbows = 0;
    while (!find<RewardFreespinOver>()) {
        ASSERT_TRUE(waitUntil(
            [this] {
                return screen().getSpinStage() != SPIN_STAGE_IDLE || find<RewardFreespinOver>() ||
                       collectBigWin();
            },
            30))
            << describe();
        if (find<RewardFreespinOver>() || screen().getSpinStage() == SPIN_STAGE_IDLE) {
            continue;
        }
        ASSERT_TRUE(waitUntil([] { return screen().getSpinStage() == SPIN_STAGE_IDLE; }, 30));
        const auto& tags = rules().getVecChangePos();
        if (!tags.empty()) {
            ++rainbows;
            EXPECT_EQ(
                reelConfig().getSelValidSymbolData(ZUZURERules::kCentre.x, ZUZURERules::kCentre.y).symbolType,
                SYMBOL_WILD);
            for (const MatrixPos& cell : tags) {
                EXPECT_EQ(reelConfig().getSelValidSymbolData(cell.x, cell.y).symbolType, SYMBOL_WILD);
            }
            ASSERT_TRUE(waitUntil([] { return machineScreen().centreTurn() != nullptr; }, 3))
                << "the centre's symbol turns over the reels";
            EXPECT_NE(machineScreen().centreTurn()->getEnumSymbolSel().symbolType, SYMBOL_WILD);
            ASSERT_TRUE(machineScreen().centreWild());
            EXPECT_FALSE(machineScreen().centreWild()->isVisible()) << "its wild waits for the wilds' return";
            ASSERT_TRUE(waitUntil([this] { return machineScreen().rainbow()->isVisible(); }, 3))
                << "the rainbow collects them";
            const engine::Node* clip = machineScreen().clipNode();
            ASSERT_TRUE(clip && clip->parent() == screen().getNpcLayer());
            const std::size_t veil = clip->children().size();
            EXPECT_TRUE(waitUntil([&] { return clip->children().size() == veil + tags.size(); }, 3))
                << "and sends them back as wilds inside the reels' window";
            EXPECT_TRUE(machineScreen().centreWild() && machineScreen().centreWild()->isVisible());
            EXPECT_TRUE(waitUntil([] { return machineScreen().centreTurn() == nullptr; }, 2))
                << "the turning copy goes after its second";
        }
    }
    EXPECT_GT(rainbows, 0);
    const std::int64_t roundWin = lastWin();
    const std::int64_t beforeCollect = coins();
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), beforeCollect + roundWin);
    EXPECT_EQ(savedCoins(), coins());
}

} // namespace
