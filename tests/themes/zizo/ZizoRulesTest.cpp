// Zizo's rules on grids that the test writes: the centre's wild spreads to the drawn cells at the stop, its
// bonus symbol turns reel 1 or reel 3 and itself wild, and scatters and bonus symbols show nowhere else.

#include "themes/zizo/ZizoRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using pictures::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ZizoRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZizoRulesTest() : SpinFixture(87) {}

    /// The centre shows the kind: 0 bonus, 1 wild, 2 a pay symbol.
    void centreShows(int kind) { m_level.vecSymbolChangeToWildProb = always(kind); }

    ZizoRules m_rules;
};

// A spin draws a pay symbol for each scatter and bonus it was drawn with, what the centre shows, and for a
// wild centre its count and then each cell among the ordinary ones left, reel by reel from the bottom up.
TEST_F(ZizoRulesTest, TheCentreTakesItsDrawsInTheirOrder) {
    m_level.vecSymbolChangeToWildProb = {3, 1, 1, 1};
    m_level.vecRandChangeToWildProb = {1, 0, 1};
    constexpr std::uint32_t kUnused = 999;
    // The scatter becomes a 5, the centre a wild, which spreads to one cell: the sixth, reel 1's top.
    m_random.script({5, 1, 0, 5, kUnused});
    Spin spin = spinOf({"S2345", "23456", "34567"});
    m_rules.drawn(spin);
    EXPECT_EQ(pictureOf(spin.grid), (pictures::Picture{"52345", "23W56", "34567"}));
    EXPECT_EQ(m_random.scriptedLeft(), 1U) << "no draw more, and none fewer";
    m_rules.stopped(spin);
    EXPECT_THAT(m_rules.getChangeToWildPos(), ElementsAre(MatrixPos{.x = 2, .y = 1}));
}

TEST_F(ZizoRulesTest, AWildCentreSpreadsToTheDrawnCellsAtTheStopAndTheLinesPayThem) {
    centreShows(1);
    m_level.vecRandChangeToWildProb = always(3);
    Spin spin = spinOf({"S2345", "23B56", "34567"});
    m_rules.drawn(spin);
    EXPECT_EQ(spin.grid.at(ZizoRules::kCentre), SYMBOL_WILD);
    EXPECT_TRUE(spin.grid.holding({SYMBOL_SCATTER, SYMBOL_BONUS}).empty());
    const std::vector<MatrixPos> spread = m_rules.drawnChangeToWild();
    ASSERT_EQ(spread.size(), 3U);
    for (const MatrixPos& cell : spread) {
        EXPECT_NE(spin.grid.at(cell), SYMBOL_WILD) << "not before the stop";
    }
    m_rules.stopped(spin);
    for (const MatrixPos& cell : spread) {
        EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
    }
    EXPECT_TRUE(spin.effects.contains(ZizoRules::kSpread));
    EXPECT_EQ(m_rules.getChangeToWildPos(), spread);
}

TEST_F(ZizoRulesTest, AWildCentreThatSpreadsToNoCellStillPlaysItsEffect) {
    centreShows(1);
    m_level.vecRandChangeToWildProb = always(0);
    Spin spin = spinOf({"12345", "23456", "34567"});
    drawAndStop(m_rules, spin);
    EXPECT_THAT(m_rules.getChangeToWildPos(), IsEmpty());
    EXPECT_TRUE(spin.effects.contains(ZizoRules::kSpread));
}

TEST_F(ZizoRulesTest, ABonusCentreTurnsReelOneOrThreeAndItselfWildNeverItsOwnReel) {
    centreShows(0);
    // Weight on reels 0, 2 and 3: only 3 may be drawn.
    m_level.vecRandomChangeBigPro = {1, 5, 0, 5, 1, 0};
    Spin spin = spinOf({"12345", "23456", "34567"});
    m_rules.drawn(spin);
    EXPECT_EQ(spin.grid.at(ZizoRules::kCentre), SYMBOL_BONUS);
    EXPECT_EQ(m_rules.drawnBigWildCol(), 3);
    m_rules.stopped(spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("123W5", "23WW6", "345W7"));
    EXPECT_TRUE(spin.effects.contains(ZizoRules::kBigWild));
    EXPECT_EQ(spin.wins.size(), 0U) << "no row pays through reels 2 and 3 alone";

    // A table that weighs neither reel gives the first of them.
    m_level.vecRandomChangeBigPro = {1, 1, 0, 1, 0, 1};
    ZizoRules rules;
    Spin other = spinOf({"12345", "23456", "34567"});
    rules.drawn(other);
    EXPECT_EQ(rules.drawnBigWildCol(), ZizoRules::kFallbackReel);
}

TEST_F(ZizoRulesTest, APaySymbolCentreQueuesNothing) {
    centreShows(2);
    Spin spin = spinOf({"12345", "23B56", "34567"});
    m_rules.drawn(spin);
    EXPECT_LE(spin.grid.at(ZizoRules::kCentre), SYMBOL_SCORE_1);
    m_rules.stopped(spin);
    EXPECT_FALSE(spin.effects.contains(ZizoRules::kSpread));
    EXPECT_FALSE(spin.effects.contains(ZizoRules::kBigWild));
}

} // namespace
