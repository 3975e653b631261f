// Ghost: a bonus symbol haunts its reel, which stays wild through two reward spins; in free spins a reel is
// wild.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/wins/LineDisplay.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/ghost/GhostGameLayer.h"

using namespace machine;

namespace {

constexpr const char* kGhost = "Ghost";

class GhostTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine(kGhost));
        finishDailyWinTasks();
    }

    /// Waits for the next spin to start, has Ghost's rules rewrite the grid written over it, and waits for
    /// its reels to stop.
    bool playDrawn(const Grid& grid) {
        if (!waitUntil(reelsTurn)) {
            return false;
        }
        rigRewritten(grid);
        return waitUntil([] { return !reelsTurn(); });
    }
    std::vector<SymbolSpriteUnit*> bigWildsOver() const {
        return findAll<SymbolSpriteUnit>("", screen().getNpcLayer());
    }
    static GameModeGhost& rules() { return *static_cast<GameModeGhost*>(screen().getGameMode()); }
};

// The reward spins leave the last win alone, so that it adds up the wins of the three spins.
TEST_F(GhostTest, ABonusHauntsItsReelThroughTwoRewardSpinsEachPaidAsItShows) {
    // The rules place a drawn bonus, and start its sequence, before a test writes its grid over the spin.
    drawNoBonus();
    drawNoScatters();
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"B1234", "56B78", "S2345"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::vector<int> haunted = wildReels();
    ASSERT_EQ(haunted.size(), 1U);
    EXPECT_NE(haunted.front(), 0) << "reel 0 holds a scatter";
    EXPECT_EQ(rules().getOnlyOneBonusPos().y, haunted.front());
    std::int64_t won = shownGridWin();
    EXPECT_EQ(lastWin(), won);

    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(playDrawn({"S1B34", "5S678", "B2345"}));
        EXPECT_EQ(wildReels(), haunted) << "the bonus reel is held wild";
        EXPECT_FALSE(grid::shows(SYMBOL_SCATTER));
        EXPECT_FALSE(grid::shows(SYMBOL_BONUS));
        won += shownGridWin();
        EXPECT_EQ(lastWin(), won);
    }
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(reelsTurn()) << "two reward spins, and no more";
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
    EXPECT_EQ(coins(), before - totalBet() + won) << "one bet for the three spins";

    // The big wild over the reel rides it away when the player spins again.
    EXPECT_FALSE(bigWildsOver().empty());
    startSpin(losingGrid());
    wait(0.1f);
    EXPECT_TRUE(bigWildsOver().empty());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(wildReels().empty());
}

// While the big wild stands, the lines of the spin that showed the bonus and of the first reward spin blink
// all together; the second reward spin, the bonus's last, shows them in turn as any spin does.
TEST_F(GhostTest, TheBonusSpinAndTheFirstRewardSpinBlinkTheirLinesAndTheLastShowsThemInTurn) {
    const auto blinking = [] { return screen().hasAction(LineDisplay::kLoopTag); };
    const auto inTurn = [] {
        return std::ranges::any_of(screen().lines().lineNodes(), [](const engine::Node* line) {
            return line->hasAction(LineDisplay::kLoopTag);
        });
    };
    // Whichever reel the bonus haunts, the middle row pays.
    const Grid eights{"13451", "88883", "24567"};
    pressSpin();
    rigRewritten({"1B451", "88883", "24567"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_GT(lastWin(), 0);
    EXPECT_TRUE(waitUntil(blinking, 4)) << "the bonus spin's lines";
    EXPECT_FALSE(inTurn());

    ASSERT_TRUE(playDrawn(eights));
    EXPECT_TRUE(waitUntil(blinking, 2)) << "the first reward spin's lines";
    EXPECT_FALSE(inTurn());

    ASSERT_TRUE(playDrawn(eights));
    EXPECT_TRUE(waitUntil(inTurn, 5)) << "the last reward spin's lines";
}

TEST_F(GhostTest, EveryFreeSpinHasAReelWildAndStartsNoBonus) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecSymbolShowCol = {1, 0, 0, 1, 0, 0}; });
    drawNoBonus();
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>());
    ASSERT_TRUE(waitUntilIdle());
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(playDrawn({"B1234", "56B78", "02345"}));
        EXPECT_EQ(wildReels(), std::vector<int>{2});
        EXPECT_FALSE(grid::shows(SYMBOL_BONUS));
        EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
    }
}

} // namespace
