// NilequeenNew played whole: a bonus symbol's wilds land where the rules put them; in free spins the fixed
// reel stands wild and the symbols 1 to 3 beside it turn to stone wilds, which the grid pays as wilds.

#include "engine/scene/Particles.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/wins/LineDisplay.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/play/BonusWildsTest.h"
#include "themes/nilequeennew/NilequeenNewGameLayer.h"

using namespace machine;

namespace {

constexpr int kFixedReel = 4;

class NilequeenNewTest : public BonusWildsTest<GameModeNilequeenNew> {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("NilequeenNew"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomChangeBigPro = {1, 0, 0, 0, 0, 1};
            level.vecRandChangeToWildProb = {1, 0, 0, 1};
            level.vecRandChangeFs678Symbol = {1, 0, 0, 0, 1};
        });
    }

    /// Spins onto scatters that start a round. A bonus symbol drawn beneath them would bring wilds that land
    /// on the rigged grid and could cover a scatter.
    void startRound() {
        drawNoBonus();
        startSpin(scatterGrid());
    }
};

TEST_F(NilequeenNewTest, ABonusSymbolsWildsLandWhereTheRulesPutThem) {
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten({"01234", "5B678", "01234"});
    ASSERT_TRUE(waitUntil([] { return playing(NilequeenNewRules::kBonusWilds); })) << describe();
    const std::vector<MatrixPos> cells = rules().rules().presentedChangeCells();
    ASSERT_EQ(cells.size(), 2U);
    ASSERT_TRUE(waitUntil([] { return !playing(NilequeenNewRules::kBonusWilds); }, 10));
    for (const MatrixPos& cell : cells) {
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD) << "the grid that pays is the one shown";
        const SymbolSpriteUnit* shown = screen().getReelCopySymbol(cell);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->symbolType(), SYMBOL_WILD);
    }
    ASSERT_TRUE(waitUntilIdle());
}

TEST_F(NilequeenNewTest, FreeSpinsTurnTheSymbolsBesideTheFixedWildReelToStoneWilds) {
    startRound();
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_EQ(ProbabilityCtrl::SharedProbaInfo()->getFixReelNum(), kFixedReel);
    const std::int64_t before = coins();
    std::int64_t won = 0;
    for (int left = lineLogic().getFreeSpinCount(); left > 0; --left) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(waitForNextSpin()) << describe();
        rigRewritten({"85858", "6B676", "58585"});
        EXPECT_FALSE(grid::shows(SYMBOL_BONUS));
        ASSERT_TRUE(waitUntil([] { return playing(NilequeenNewRules::kBigWild); })) << describe();
        const std::vector<MatrixPos> stones = rules().rules().presentedFreeSpinCells();
        ASSERT_TRUE(waitUntil([] { return !playing(NilequeenNewRules::kBigWild); }, 10));
        for (const MatrixPos& cell : stones) {
            EXPECT_NE(cell.y, kFixedReel);
            EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
            const SymbolSpriteUnit* stone = gameState().getSprite(cell.y, cell.x);
            ASSERT_TRUE(stone);
            EXPECT_EQ(stone->tag(), ReelTag::kRowOverlay);
        }
        EXPECT_TRUE(std::ranges::all_of(grid::ofReel(kFixedReel),
                                        [](const MatrixPos& cell) { return grid::at(cell) == SYMBOL_WILD; }));
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
        won = lastWin(); // the round's, so far
    }
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + won) << "the round is paid once";
}

// Each spark that the big wild throws is led by a glow that trails sparkles: they die out over the cell where
// it lands, and the glow goes once the last has.
TEST_F(NilequeenNewTest, TheGlowOfEachSparkDiesOutWhereItLands) {
    const auto glows = [this] {
        std::vector<engine::Particles*> found;
        for (engine::Particles* particles : findAll<engine::Particles>()) {
            if (particles->fileName() == "nilequeen_xin.plist") {
                found.push_back(particles);
            }
        }
        return found;
    };
    startRound();
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_TRUE(waitForNextSpin()) << describe();
    rigRewritten({"85858", "6B676", "58585"});
    ASSERT_TRUE(waitUntil([] { return playing(NilequeenNewRules::kBigWild); })) << describe();
    const std::vector<MatrixPos> stones = rules().rules().presentedFreeSpinCells();
    ASSERT_FALSE(stones.empty());
    ASSERT_TRUE(waitUntil([&] {
        const SymbolSpriteUnit* stone = gameState().getSprite(stones.front().y, stones.front().x);
        return stone && stone->tag() == ReelTag::kRowOverlay;
    }));
    const std::vector<engine::Particles*> landed = glows();
    ASSERT_EQ(landed.size(), stones.size()) << "a glow over each cell as its spark lands";
    EXPECT_TRUE(std::ranges::all_of(landed, [](const engine::Particles* glow) {
        return glow->particleCount() > 0;
    })) << "its sparkles live on";
    EXPECT_TRUE(waitUntil([&] { return glows().empty(); }, 3)) << "and the glow goes once they have died";
    ASSERT_TRUE(waitUntil([] { return !playing(NilequeenNewRules::kBigWild); }, 10));
}

// The big wild throws its sparks from one spot of its own, above the queen's hands, however wide the window:
// a narrow one scales the reels and the big wild with them.
class NilequeenNewWindowTest : public NilequeenNewTest, public testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        options.window = {GetParam(), 768};
        NilequeenNewTest::SetUp();
    }
};

TEST_P(NilequeenNewWindowTest, TheSparksLeaveFromOneSpotOfTheBigWild) {
    startRound();
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_TRUE(waitForNextSpin()) << describe();
    rigRewritten({"85858", "6B676", "58585"});
    // The glows start where they are made, and move from the next frame.
    engine::Particles* glow = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (engine::Particles* particles : findAll<engine::Particles>()) {
            if (particles->fileName() == "nilequeen_xin.plist") {
                glow = particles;
            }
        }
        return glow != nullptr;
    }));
    const SymbolSpriteUnit* bigWild = ProbabilityCtrl::SharedProbaInfo()->getHaveFixBigWild()
                                          ? gameState().getSprite(kFixedReel, 0)
                                          : nullptr;
    ASSERT_TRUE(bigWild && bigWild->parent());
    const engine::Vec2 start = bigWild->parent()->toLocal(glow->parent()->toWorld(glow->position()));
    EXPECT_NEAR(start.x - bigWild->position().x, -27, 0.5f);
    EXPECT_NEAR(start.y - bigWild->position().y, 0.7f * reelConfig().getReelHeigth(), 0.5f);
    ASSERT_TRUE(waitUntil([] { return !playing(NilequeenNewRules::kBigWild); }, 10));
}

INSTANTIATE_TEST_SUITE_P(Windows, NilequeenNewWindowTest, testing::Values(1370.0f, 1024.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

TEST_F(NilequeenNewTest, ABonusSymbolThatTurnsNoCellWildShowsItsLinesAtOnce) {
    expectABonusThatTurnsNoCellWildToShowItsLinesAtOnce();
}

} // namespace
