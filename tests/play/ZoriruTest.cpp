// Carnival Roulette (Zoriru) played whole: the roulette turned by a tap to the symbol that the rules chose,
// its unit on the middle reel's top cell, the cells that fix through the free spins with a unit over each,
// and the round's end, which takes them all away.

#include "lines/ResultGrid.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/wins/LineDisplay.h"
#include "outcome/GameMode.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/zoriru/ZoriruChoiceLayer.h"
#include "themes/zoriru/ZoriruGameLayer.h"
#include "tools/driver/MissRecord.h"

#include <algorithm>

using namespace machine;

namespace {

constexpr int kChosen = 3;

class ZoriruTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Zoriru"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomChoiceSymbolProb = {1, 0, 0, 0, 1};
        });
    }

    static ZoriruGameLayer& zoriru() { return dynamic_cast<ZoriruGameLayer&>(screen()); }
    static std::vector<MatrixPos> fixedCells() {
        return gameState().findMatrixPosVecForKey(GameModeZoriru::kFixedCellsKey);
    }

    /// Writes the grid over the drawn one, and has the rules fix it from the cells fixed before the spin.
    bool playDrawn(const Grid& grid) {
        const std::vector<MatrixPos> fixed = fixedCells();
        if (!waitPastBigWins(reelsTurn)) {
            return false;
        }
        gameState().addMapForMatrixPos(GameModeZoriru::kFixedCellsKey, fixed);
        rig(grid);
        screen().getGameMode()->operatNextSpinInfoBeforeLine();
        GameMode::repeatAddEffect();
        screen().getGameMode()->operatNextSpinInfo();
        screen().gameModeOne()->drawReel();
        return waitUntil([] { return !reelsTurn(); });
    }

    /// Wins free spins and turns the roulette by a tap; gives the popup's wheel at the stop.
    void turnTheRoulette() {
        startSpin(scatterGrid());
        ZoriruChoiceLayer* roulette = waitForPopup<ZoriruChoiceLayer>(10);
        ASSERT_TRUE(roulette) << describe();
        EXPECT_EQ(zoriru().rules().getChoiceType(), kChosen);
        ASSERT_TRUE(waitUntil([roulette] { return roulette->allowsTouch(); }, 2));
        tap(engine::screenCenter());
        EXPECT_FALSE(roulette->allowsTouch()) << "one turn";
        wait(ZoriruChoiceLayer::kTurn + 0.2f);
        const engine::Node* wheel = find("spRulette1", roulette);
        ASSERT_TRUE(wheel);
        EXPECT_FLOAT_EQ(wheel->rotation(), ZoriruChoiceLayer::stopRotation(kChosen));
        ASSERT_TRUE(waitUntil([this] { return find<ZoriruChoiceLayer>() == nullptr; }, 10)) << describe();
    }
};

TEST_F(ZoriruTest, TheRouletteShowsTheChosenSymbolWhichFixesCellsThroughTheFreeSpinsUntilTheRoundEnds) {
    // Free spins drawn in the round would lengthen it past its waits: only the rigged grid awards any.
    drawNoScatters();
    ASSERT_NO_FATAL_FAILURE(turnTheRoulette());
    EXPECT_TRUE(zoriru().fixUnit(ZoriruRules::kFirstFixedCell)) << "the roulette's unit landed";
    EXPECT_EQ(zoriru().fixUnitCount(), 1);
    ASSERT_TRUE(waitUntil(isFreeSpinning, 10)) << describe();
    ASSERT_TRUE(waitUntilIdle());
    const int spins = lineLogic().getFreeSpinCount();
    ASSERT_GE(spins, 3);

    // Two threes land: each fixes under a unit of its own, and the first cell shows the symbol too.
    ASSERT_TRUE(playDrawn({"01234", "53780", "12045"}));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(zoriru().fixUnit({1, 1}));
    EXPECT_TRUE(zoriru().fixUnit({2, 3}));
    EXPECT_EQ(zoriru().fixUnitCount(), 3);
    EXPECT_EQ(grid::at(ZoriruRules::kFirstFixedCell), kChosen);

    // The next free spin keeps them whatever lands, and adds no unit where one stands.
    ASSERT_TRUE(playDrawn({"01284", "63780", "12045"}));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(grid::at({1, 1}), kChosen);
    EXPECT_EQ(grid::at({2, 3}), kChosen);
    EXPECT_EQ(zoriru().fixUnitCount(), 3);

    // The round ends: the units go, and the first paid spin lets the cells go.
    ASSERT_TRUE(waitPastBigWins([this] { return find<RewardFreespinOver>() != nullptr; }, 120) &&
                waitForPopup<RewardFreespinOver>())
        << describe();
    EXPECT_EQ(zoriru().fixUnitCount(), 0);
    ASSERT_TRUE(collect());
    ASSERT_TRUE(waitUntilIdle(30));
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_TRUE(fixedCells().empty());
}

TEST_F(ZoriruTest, TheSpinThatOpensTheRouletteShowsItsWinLinesAsItStops) {
    // The top row's three 0s win beside the scatters.
    startSpin({"00034", "SSS34", "01234"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const auto shown = [] {
        return std::ranges::any_of(screen().lines().lineNodes(),
                                   [](const engine::Node* line) { return line->isVisible(); });
    };
    EXPECT_TRUE(waitUntil(shown, 0.5f)) << "the lines show under the roulette as it opens";
    EXPECT_TRUE(waitForPopup<ZoriruChoiceLayer>(10)) << describe();
}

TEST_F(ZoriruTest, UntouchedTheRouletteTurnsByItselfAndStillLandsItsUnit) {
    MissRecord::find()->take();
    startSpin(scatterGrid());
    ZoriruChoiceLayer* roulette = waitForPopup<ZoriruChoiceLayer>(10);
    ASSERT_TRUE(roulette) << describe();
    wait(ZoriruChoiceLayer::kAllowTouchAfter + ZoriruChoiceLayer::kAutoRunAfter + 0.3f);
    EXPECT_FALSE(roulette->allowsTouch()) << "it turned";
    ASSERT_TRUE(waitUntil([this] { return find<ZoriruChoiceLayer>() == nullptr; }, 15)) << describe();
    EXPECT_TRUE(zoriru().fixUnit(ZoriruRules::kFirstFixedCell));
    EXPECT_EQ(zoriru().fixUnitCount(), 1);
    for (const std::string& missed : missedTimelines(MissRecord::find()->take())) {
        EXPECT_TRUE(missed.find(" of ZoriruChoiceShow") == std::string::npos &&
                    missed.find(" of Socre_Zoriru_16") == std::string::npos)
            << "the roulette's symbols have every timeline that they play: " << missed;
    }
}

} // namespace
