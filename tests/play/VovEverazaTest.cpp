// Viking Axes: a bonus symbol beside a wild throws it onto another reel, which turns wild from top to bottom
// and pays as the reels then show it, once.

#include "lines/ResultGrid.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/voveveraza/VovEverazaGameLayer.h"

using namespace machine;

namespace {

class VovEverazaTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("VovEveraza"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandChangeToWildProb = {1, 1, 0};
            level.vecSymbolChangeToWildProb = {1, 0, 1};
        });
    }
    VovEverazaGameLayer& vikings() { return dynamic_cast<VovEverazaGameLayer&>(screen()); }
    static std::vector<MatrixPos> listed(const char* key) { return gameState().findMatrixPosVecForKey(key); }
};

TEST_F(VovEverazaTest, APairsWildTurnsItsReelWildAtTheStopAndTheSpinPaysTheGridShownOnce) {
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "2W4B6", "34567"}));
    const std::vector<MatrixPos> wilds = listed(GameModeVovEveraza::kChangeWildPos);
    ASSERT_EQ(wilds.size(), 1U);
    ASSERT_EQ(listed(GameModeVovEveraza::kBonusSymbolPos).size(), 1U);
    EXPECT_EQ(wildReels(), std::vector<int>{wilds.front().y});
    const std::int64_t won = lastWin();
    EXPECT_EQ(won, shownGridWin());
    // The reel's thrown wild shows, and is hidden again once the reel shows its own wild.
    ASSERT_TRUE(waitUntil([&] { return vikings().thrownWild(wilds.front().y)->isVisible(); }, 3));
    ASSERT_TRUE(waitUntil([&] { return !vikings().thrownWild(wilds.front().y)->isVisible(); }, 4));
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + won);
}

TEST_F(VovEverazaTest, EachVikingFacesHisThrowAndEachAxeFliesOntoItsWildByItsRow) {
    constexpr float kNear = 0.5f;
    // The rules draw the pairs' cells: spins go on until throws to both sides have been seen.
    bool seenLeft = false;
    bool seenRight = false;
    for (int spin = 0; spin < 12 && !(seenLeft && seenRight); ++spin) {
        SCOPED_TRACE(spin);
        pressSpin();
        ASSERT_TRUE(playRewritten({"1B3W5", "2W4B6", "34567"}));
        std::vector<MatrixPos> wilds = listed(GameModeVovEveraza::kChangeWildPos);
        std::vector<MatrixPos> bonuses = listed(GameModeVovEveraza::kBonusSymbolPos);
        ASSERT_EQ(wilds.size(), 2U);
        ASSERT_EQ(bonuses.size(), 2U);
        // The i-th viking from the left throws at the i-th wild from the left.
        VovEverazaRules::sortUp(wilds);
        VovEverazaRules::sortUp(bonuses);
        const auto throwsLeft = [&](std::size_t pair) { return wilds[pair].y < bonuses[pair].y; };
        for (std::size_t pair = 0; pair < 2; ++pair) {
            (throwsLeft(pair) ? seenLeft : seenRight) = true;
        }
        for (std::size_t pair = 0; pair < 2; ++pair) {
            const SymbolSpriteUnit* viking = screen().getReelCopySymbol(bonuses[pair]);
            ASSERT_NE(viking, nullptr);
            if (throwsLeft(pair)) {
                EXPECT_EQ(viking->getCCBName(), "Socre_VovEveraza_Bonus3.ccbi")
                    << "faces left as the reels stop";
            }
        }
        // A second after the throw starts each viking stands facing his throw, and each axe flies onto its
        // wild, from the side of its thrower, by the timeline of the wild's row.
        ASSERT_TRUE(waitUntil([&] { return vikings().thrownWild(wilds.front().y)->isVisible(); }, 4));
        for (std::size_t pair = 0; pair < 2; ++pair) {
            SCOPED_TRACE(pair);
            EXPECT_EQ(screen().getReelCopySymbol(bonuses[pair])->getCCBName(),
                      throwsLeft(pair) ? "Socre_VovEveraza_Bonus4.ccbi" : "Socre_VovEveraza_Bonus2.ccbi");
            SymbolSpriteUnit* axe = vikings().thrownWild(wilds[pair].y);
            ASSERT_TRUE(axe->isVisible());
            EXPECT_EQ(axe->getCCBName(),
                      throwsLeft(pair) ? "Socre_VovEveraza_Wild.ccbi" : "Socre_VovEveraza_Wild2.ccbi");
            const engine::Vec2 landing = screen().getReelCopySymbol(wilds[pair])->worldPosition();
            EXPECT_NEAR(axe->worldPosition().x, landing.x, kNear);
            EXPECT_NEAR(axe->worldPosition().y, landing.y, kNear);
            ASSERT_NE(axe->layoutChild(135), nullptr);
            EXPECT_EQ(axe->layoutChild(135)->runningTimeline(), "action" + std::to_string(wilds[pair].x));
        }
        ASSERT_TRUE(idlePastBigWins());
    }
    EXPECT_TRUE(seenLeft && seenRight);
}

TEST_F(VovEverazaTest, FreeSpinsPairTheirOwnWildAndBonusSymbol) {
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"W2345", "2B456", "34567"}));
    const std::vector<MatrixPos> wilds = listed(GameModeVovEveraza::kChangeWildPos);
    ASSERT_EQ(wilds.size(), 1U);
    EXPECT_EQ(wildReels(), std::vector<int>{wilds.front().y});
    EXPECT_EQ(lastWin(), shownGridWin());
}

} // namespace
