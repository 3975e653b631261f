// Jungle Stomp (RivavAvo) played whole: a base wild on a win pays the multiplier it shows; in free spins the
// dropped wilds walk, every cell of a walk is stamped into a multiplying wild and paid as one, the round pays
// what its spins won, and three bonus symbols, for which the machine has no game, never hold the machine up.

#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "reels/ReelTags.h"
#include "state/Config.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/rivavavo/RivavAvoGameLayer.h"
#include "tools/driver/LevelRows.h"

#include <algorithm>

using namespace machine;

namespace {

class RivavAvoTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("RivavAvo"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecSymbolChangeToWildProb = always(1);
            level.vecFsWildContMoveProb = always(2);
            level.vecRandomSymbolMulitip = always(3);
        });
    }
    static RivavAvoGameLayer& machineScreen() { return dynamic_cast<RivavAvoGameLayer&>(screen()); }
    /// Takes a big win's celebration as it stands, which multiplied walks often bring.
    bool collectBigWin() {
        if (!find<BigAndMegaLayer>()) {
            return false;
        }
        tap(engine::screenCenter() + engine::Vec2{0, 200});
        wait(1);
        (void)tapLabel("COLLECT");
        return true;
    }
};

TEST_F(RivavAvoTest, FreeSpinWildsWalkAndEveryCellTheyReachIsAWildOfItsOwnMultiplier) {
    // Free spins drawn in the round would lengthen it past its waits: only the rigged grid awards any.
    drawNoScatters();
    const std::int64_t before = coins();
    const std::int64_t bet = totalBet();
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 30)) << describe();
    const std::int64_t paidBeforeRound = coins();
    EXPECT_EQ(paidBeforeRound, before - bet + lastWin());

    int walks = 0;
    while (isFreeSpinning() && !find<RewardFreespinOver>()) {
        ASSERT_TRUE(waitUntil(
            [this] {
                return screen().getSpinStage() != SPIN_STAGE_IDLE || find<RewardFreespinOver>() ||
                       collectBigWin();
            },
            30))
            << describe();
        if (find<BigAndMegaLayer>() || screen().getSpinStage() == SPIN_STAGE_IDLE) {
            continue;
        }
        if (find<RewardFreespinOver>()) {
            break;
        }
        ASSERT_TRUE(waitUntil([] { return screen().getSpinStage() == SPIN_STAGE_IDLE; }, 30));
        const auto wilds = machineScreen().rules().rules().getHaveWildPosVec();
        ASSERT_EQ(wilds.size(), 1u);
        for (const RivavAvoWildMultipInfo& step : wilds[0].vecMoveInfo) {
            EXPECT_EQ(reelConfig().getSelValidSymbolData(step.pos.x, step.pos.y).symbolType, SYMBOL_WILD);
            EXPECT_EQ(step.multiple, 3);
        }
        if (!wilds[0].vecMoveInfo.empty()) {
            ASSERT_TRUE(waitUntil(
                [&] { return machineScreen().stamps().all().size() == wilds[0].vecMoveInfo.size(); }, 12))
                << "each cell of the walk is stamped";
            // The stamps show a moment and leave each cell of the walk its wild on the reel.
            ASSERT_TRUE(waitUntil(
                [&] {
                    return std::ranges::none_of(machineScreen().stamps().all(),
                                                [](const auto& stamp) { return stamp->isVisible(); });
                },
                5))
                << "a landed stamp hides after a moment";
            for (const RivavAvoWildMultipInfo& step : wilds[0].vecMoveInfo) {
                const SymbolSpriteUnit* stopped = screen().getReelCopySymbol(step.pos);
                ASSERT_TRUE(stopped && stopped->parent());
                const auto* left = stopped->parent()->child<SymbolSpriteUnit>(ReelTag::kRowOverlay);
                ASSERT_TRUE(left) << "the walk leaves its wild on the reel at " << step.pos.x << ","
                                  << step.pos.y;
                EXPECT_TRUE(left->isVisible());
                EXPECT_EQ(left->getEnumSymbolSel().ccbName, "Socre_RivavAvo_Wild3.ccbi");
            }
            ++walks;
        }
    }
    EXPECT_GT(walks, 0);
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>(30)) << describe();
    const std::int64_t roundWin = lastWin();
    const std::int64_t beforeCollect = coins();
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), beforeCollect + roundWin);
    EXPECT_EQ(savedCoins(), coins());
}

TEST_F(RivavAvoTest, ABaseWildOnAWinShowsAndPaysItsMultiplier) {
    const std::int64_t before = coins();
    // Every winning line runs through the wild's cell: the 8s stand on the middle row only.
    startSpin({"01234", "8W834", "01234"});
    ASSERT_TRUE(waitUntilIdle(30) || (collectBigWin() && waitUntilIdle(30))) << describe();
    const SymbolSpriteUnit* stopped = screen().getReelCopySymbol({.x = 1, .y = 1});
    ASSERT_TRUE(stopped && stopped->parent()) << describe();
    const auto* shown = stopped->parent()->child<SymbolSpriteUnit>(ReelTag::kRowOverlay);
    ASSERT_TRUE(shown) << "the wild shows its multiplier over its cell";
    EXPECT_EQ(shown->getEnumSymbolSel().ccbName, "Socre_RivavAvo_Wild3.ccbi");
    EXPECT_EQ(lastWin(), 3 * smallWin());
    EXPECT_EQ(coins(), before - totalBet() + lastWin());
}

TEST_F(RivavAvoTest, ThreeBonusSymbolsOnALineNeverHoldTheMachineUp) {
    const std::int64_t before = coins();
    startSpin({"01234", "BBB34", "12340"});
    ASSERT_TRUE(waitUntilIdle(30)) << describe();
    EXPECT_EQ(coins(), before - totalBet() + lastWin());
    startSpin(losingGrid());
    EXPECT_TRUE(waitUntilIdle(30)) << describe();
}

} // namespace
