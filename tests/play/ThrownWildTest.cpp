// Ravo and ZivUdo played whole: a round of free spins on the fixed wild reel, the big wild over it, the wilds
// thrown from it landing where the rules put them, the round paid once, and the big wild riding away after.

#include "engine/scene/Particles.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/ravo/RavoGameLayer.h"
#include "themes/zivudo/ZivUdoGameLayer.h"

#include <algorithm>
#include <string_view>

using namespace machine;

namespace {

constexpr int kFixedReel = 1;
constexpr int kThrown = 2;

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

class ThrownWildTest : public FeatureTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine(GetParam()));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomChangeBigPro = {1, 0, 1, 0, 0, 0};
            level.vecRandChangeToWildProb = {1, 0, 0, 1};
        });
    }

    /// Spins onto scatters that start a round.
    void startRound() { startSpin(scatterGrid()); }
    static const std::vector<MatrixPos>& thrownCells() {
        if (const auto* ravo = dynamic_cast<GameModeRavo*>(screen().getGameMode())) {
            return ravo->rules().presentedCells();
        }
        return dynamic_cast<GameModeZivUdo&>(*screen().getGameMode()).rules().presentedCells();
    }
    /// Low symbols that alternate, so that the wilds thrown onto them make small wins at most.
    static Grid lowGrid() { return {"85858", "67676", "58585"}; }
    static bool throwing() { return lineLogic().getNowPlayEffectType() == ThrownWildRules::kThrow; }
};

TEST_P(ThrownWildTest, EveryFreeSpinHoldsTheFixedReelWildAndLandsItsThrownWildsWhereTheRulesPutThem) {
    startRound();
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(outcome().getFixReelNum(), kFixedReel) << "drawn as the round starts";
    // Scatters drawn beneath the last rigged free spin hold back the round's end, which the rigged grid's
    // pricing does not queue again: an unrigged spin would follow it.
    drawNoScatters();
    const std::int64_t before = coins();
    std::int64_t won = 0;
    engine::WeakPtr<SymbolSpriteUnit> bigWild;

    for (int left = lineLogic().getFreeSpinCount(); left > 0; --left) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(waitForNextSpin()) << describe();
        rigRewritten(lowGrid());
        ASSERT_TRUE(waitUntil(throwing)) << describe();
        EXPECT_TRUE(std::ranges::all_of(grid::ofReel(kFixedReel),
                                        [](const MatrixPos& cell) { return grid::at(cell) == SYMBOL_WILD; }));
        const std::vector<MatrixPos> thrown = thrownCells();
        ASSERT_EQ(std::ssize(thrown), kThrown);
        ASSERT_TRUE(waitUntil([] { return !throwing(); }, 10)) << "the throw hands the queue back";
        for (const MatrixPos& cell : thrown) {
            EXPECT_NE(cell.y, kFixedReel);
            EXPECT_EQ(grid::at(cell), SYMBOL_WILD) << "the grid that pays is the one shown";
            const SymbolSpriteUnit* wild = gameState().getSprite(cell.y, cell.x);
            ASSERT_TRUE(wild);
            EXPECT_EQ(wild->tag(), ReelTag::kRowOverlay);
        }
        SymbolSpriteUnit* standing = gameState().getSprite(kFixedReel, 0);
        ASSERT_TRUE(standing);
        EXPECT_TRUE(standing->parent() && standing->isVisible()) << "the big wild stands over its reel";
        if (bigWild) {
            EXPECT_EQ(standing, bigWild.get()) << "one big wild stands for the whole round";
        }
        bigWild = standing;
        EXPECT_TRUE(outcome().getHaveFixBigWild());
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
        won = lastWin(); // the round's, so far
    }
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(unpaidWin(), won);
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + won) << "the round is paid once";

    // The big wild rides its reel away as the player spins again, and goes when that spin stops.
    ASSERT_TRUE(bigWild);
    startSpin(losingGrid());
    wait(0.1f);
    EXPECT_FALSE(outcome().getHaveFixBigWild());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(bigWild);
    EXPECT_FALSE(grid::shows(SYMBOL_WILD)) << "no wild outside free spins";
}

TEST_P(ThrownWildTest, AFreeSpinsBigWinCelebratesAllThatTheSpinAddsToTheRound) {
    drawNoScatters();
    startRound();
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_TRUE(waitForNextSpin()) << describe();
    const std::int64_t before = lastWin();
    // Wilds where the thrown ones land: each doubles the lines through it.
    rigRewritten({"0W0W0", "W0W0W", "0W0W0"});
    ASSERT_TRUE(waitForPopup<BigAndMegaLayer>(20)) << describe();
    EXPECT_EQ(gameState().getBigOrMegaWinNum(), lastWin() - before);
}

TEST_P(ThrownWildTest, AnAwardInFreeSpinsKeepsItsScattersOffTheFixedReel) {
    // Scatters drawn on the free spins would add awards of their own, each with its popup in the way of the
    // machine's rest after the award under test; the award's scatters are rigged.
    drawNoScatters();
    startRound();
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    const int left = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten({"SS2S4", "01234", "01234"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_EQ(std::ssize(grid::holding(grid::byReel(), {SYMBOL_SCATTER})), 3);
    EXPECT_FALSE(grid::reelShows(kFixedReel, SYMBOL_SCATTER));
    // The wilds thrown onto the award's grid may make it a big win, whose celebration is collected.
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_GT(lineLogic().getFreeSpinCount(), left - 1) << "the retrigger is kept";
}

TEST_P(ThrownWildTest, ZivUdosSparksFlyAloneAndDieOutOnceTheyHaveLanded) {
    if (std::string_view(GetParam()) != "ZivUdo") {
        GTEST_SKIP() << "Ravo's sparks ride on its flying wilds and go with them";
    }
    startRound();
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_TRUE(waitForNextSpin()) << describe();
    rigRewritten(lowGrid());
    ASSERT_TRUE(waitUntil(throwing)) << describe();
    const auto sparks = [this] {
        return std::ranges::count_if(
            findAll<engine::Particles>({}, &rootLayer()),
            [](const engine::Particles* each) { return each->parent() == &rootLayer(); });
    };
    const auto allLanded = [] {
        return std::ranges::all_of(thrownCells(), [](const MatrixPos& cell) {
            const SymbolSpriteUnit* wild = gameState().getSprite(cell.y, cell.x);
            return wild && wild->tag() == ReelTag::kRowOverlay;
        });
    };
    ASSERT_TRUE(waitUntil(allLanded, 10)) << describe();
    EXPECT_GT(sparks(), 0) << "the sparks stay as their wilds land";
    EXPECT_TRUE(waitUntil([&] { return sparks() == 0; }, 3)) << "and go once they have died out";
}

TEST_P(ThrownWildTest, EachTrailSendsItsSparksForItsFlightAndRavosAFifthOfASecondLonger) {
    const bool ravo = std::string_view(GetParam()) == "Ravo";
    // The flight to row 1 of reel 2 takes 0.8 s on Ravo, 0.9 s on ZivUdo, a tenth more for each step away.
    const float nearest = ravo ? 0.8f : 0.9f;
    const float outlasts = ravo ? 0.2f : 0;
    const std::string_view trailFile = ravo ? "Ravo.plist" : "zivudo_particle.plist";
    startRound();
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_TRUE(waitForNextSpin()) << describe();
    rigRewritten(lowGrid());
    ASSERT_TRUE(waitUntil(throwing)) << describe();
    std::vector<engine::WeakPtr<engine::Particles>> seen;
    std::vector<float> durations;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (engine::Particles* trail : findAll<engine::Particles>({}, &rootLayer())) {
                if (trail->fileName().ends_with(trailFile) &&
                    std::ranges::none_of(seen, [trail](const auto& known) { return known.get() == trail; })) {
                    seen.emplace_back(trail);
                    durations.push_back(trail->duration());
                }
            }
            return std::ssize(durations) >= kThrown;
        },
        5))
        << describe();
    std::vector<float> expected;
    for (const MatrixPos& cell : thrownCells()) {
        expected.push_back(nearest + 0.1f * static_cast<float>(std::abs(cell.x - 1) + std::abs(cell.y - 2)) +
                           outlasts);
    }
    std::ranges::sort(durations);
    std::ranges::sort(expected);
    ASSERT_EQ(durations.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(durations[k], expected[k], 1e-4) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, ThrownWildTest, testing::Values("Ravo", "ZivUdo"));

} // namespace
