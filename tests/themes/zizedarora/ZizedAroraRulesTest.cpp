// ZizedArora's rules on grids that the test writes: reels full of 9s that turn into big wilds outside free
// spins, and the wild reel of each free spin.

#include "themes/zizedarora/ZizedAroraRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using pictures::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Runs single spins through drawn() and then stopped(), and compares the grid after each step.
// Outside free spins drawn() only notes the reels full of 9s, and stopped() turns them wild and
// pays the lines again. In free spins the wild reel is already on the grid after drawn(), and no
// reel of 9s is left for the stop to change.
class ZizedAroraRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZizedAroraRulesTest() : SpinFixture(3) {}

    ZizedAroraRules m_rules;
};

TEST_F(ZizedAroraRulesTest, ReelsFullOfNinesTurnWildAtTheStopAndPay) {
    Spin spin = spinOf({"00000", "00400", "00501"});
    m_rules.drawn(spin);
    // A 0 in the picture is a 9, and a reel is read down the strings: reel 2 shows 0, 4, 5 and is
    // left out as well.
    EXPECT_THAT(m_rules.changeCols(), ElementsAre(0, 1, 3)) << "reel 4 holds a 1";
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("00000", "00400", "00501")) << "not before the stop";

    m_rules.stopped(spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("WW0W0", "WW4W0", "WW5W1"));
    EXPECT_THAT(m_rules.getNormalVecChangeCol(), ElementsAre(0, 1, 3));
    EXPECT_TRUE(spin.effects.contains(ZizedAroraRules::kNineReels));
    ASSERT_EQ(spin.wins.size(), 3U) << "each row pays through the wild reels";
    // The top row, WW0W0, reads as five 9s; the other two match only four, on the 4 and the 5.
    EXPECT_TRUE(std::ranges::any_of(spin.wins, [](const LineInfoTag& win) { return win.matchCount == 5; }));
}

TEST_F(ZizedAroraRulesTest, FreeSpinsBreakUpReelsOfNinesAndHoldTheDrawnReelWild) {
    // The first number is the total and the others are the weights of reels 0 to 4, so reel 2 is
    // the only one that can be drawn.
    m_level.vecFsBigWildFullCol = {1, 0, 0, 1, 0, 0};
    for (int trial = 0; trial < 10; ++trial) {
        Spin spin = spinOf({"01234", "02345", "03456"}, SpinKind::Free);
        m_rules.drawn(spin);
        EXPECT_EQ(m_rules.fixedReel(), 2);
        EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}), rulekit::cellsOfReel(spin.grid, 2));
        const std::vector<MatrixPos> nines = spin.grid.holding({SYMBOL_SCORE_9});
        // Reel 0 came with three 9s and one was replaced, which is enough to stop it from counting
        // as full.
        EXPECT_EQ(nines.size(), 2U) << "reel 0 keeps one cell of another symbol";
        m_rules.stopped(spin);
        EXPECT_THAT(m_rules.getNormalVecChangeCol(), IsEmpty());
        EXPECT_FALSE(spin.effects.contains(ZizedAroraRules::kNineReels));
    }
}

TEST_F(ZizedAroraRulesTest, AFreeSpinThatAwardsMoreKeepsItsWildReelOffTheScatters) {
    // Reels 0, 1 and 2 hold the retrigger's scatters; the weights favour them.
    m_level.vecFsBigWildFullCol = {10, 4, 3, 2, 1, 0};
    for (int trial = 0; trial < 20; ++trial) {
        Spin spin = spinOf({"SSS34", "23456", "34567"}, SpinKind::Free);
        ASSERT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
        m_rules.drawn(spin);
        // Reel 4 has no scatter either, but its weight is 0; reel 3 has weight 1 of 10, so a plain
        // draw would seldom give it.
        EXPECT_EQ(m_rules.fixedReel(), 3) << "the only reel without a scatter that has weight";
    }
    // With a scatter on every reel, the first draw stands.
    Spin everywhere = spinOf({"SSSSS", "12345", "23456"}, SpinKind::Free);
    m_rules.drawn(everywhere);
    // No reel is free of scatters here, so the check is only that the search ends with a reel
    // chosen.
    EXPECT_GE(m_rules.fixedReel(), 0);
}

} // namespace
