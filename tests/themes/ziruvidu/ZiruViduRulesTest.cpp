// ZiruVidu's rules on grids that the test writes: the 9s that a bonus symbol places on reels chosen by fixed
// patterns, whose reels turn wild at the stop, and the free spins' own bonus symbol.

#include "themes/ziruvidu/ZiruViduRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using pictures::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ZiruViduRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZiruViduRulesTest() : SpinFixture(5) {}

    std::vector<int> changedReels() const {
        std::vector<int> reels;
        for (const MatrixPos& cell : m_rules.changeCells()) {
            reels.push_back(cell.y);
        }
        std::ranges::sort(reels);
        return reels;
    }

    ZiruViduRules m_rules;
};

TEST_F(ZiruViduRulesTest, ThreeReelsWantedAreTheFirstMiddleAndLastWithoutABonus) {
    m_level.vecSymbolChangeToWildProb = always(3);
    Spin spin = spinOf({"01234", "12B45", "23456"});
    m_rules.drawn(spin);
    EXPECT_THAT(changedReels(), ElementsAre(0, 4)) << "reel 2 holds the bonus";
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCORE_9}), SizeIs(2)) << "the only 9s are the placed ones";

    m_rules.stopped(spin);
    EXPECT_EQ(m_rules.getChangeBigWildPos(), m_rules.changeCells());
    EXPECT_EQ(pictureOf(spin.grid)[0][0], 'W');
    EXPECT_EQ(pictureOf(spin.grid)[2][4], 'W');
    EXPECT_TRUE(spin.effects.contains(ZiruViduRules::kBigWilds));
    EXPECT_THAT(m_rules.getBonusPos(), ElementsAre(MatrixPos{.x = 1, .y = 2}));
}

TEST_F(ZiruViduRulesTest, TwoReelsAreNeverNeighboursAndACountOfNoneChangesNothing) {
    m_level.vecSymbolChangeToWildProb = always(2);
    for (int trial = 0; trial < 20; ++trial) {
        Spin spin = spinOf({"12345", "2B456", "34567"});
        m_rules.drawn(spin);
        const std::vector<int> reels = changedReels();
        ASSERT_THAT(reels, SizeIs(2));
        EXPECT_GE(reels[1] - reels[0], 2);
        EXPECT_FALSE(std::ranges::count(reels, 1)) << "the bonus reel";
    }
    // Bonus symbols on reels 0, 1 and 2 leave no two reels apart.
    Spin packed = spinOf({"B2345", "2B456", "34B67"});
    m_rules.drawn(packed);
    EXPECT_THAT(m_rules.changeCells(), IsEmpty());

    m_level.vecSymbolChangeToWildProb = always(0);
    Spin none = spinOf({"0B345", "23406", "34567"});
    m_rules.drawn(none);
    EXPECT_THAT(none.grid.holding({SYMBOL_SCORE_9}), IsEmpty());
    m_rules.stopped(none);
    EXPECT_FALSE(none.effects.contains(ZiruViduRules::kBigWilds));
}

TEST_F(ZiruViduRulesTest, ASpinThatWinsFreeSpinsTakesOneOfTwoNeighbours) {
    m_level.vecSymbolChangeToWildProb = always(2);
    for (int trial = 0; trial < 10; ++trial) {
        Spin spin = spinOf({"SSS34", "12B45", "23456"});
        ASSERT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
        m_rules.drawn(spin);
        const std::vector<int> reels = changedReels();
        ASSERT_THAT(reels, SizeIs(1)) << "reels 3 and 4 are neighbours";
        EXPECT_GE(reels[0], 3);
    }
}

TEST_F(ZiruViduRulesTest, FreeSpinsAddAtMostOneBonusUnlessTheLineIsForced) {
    m_level.vecShowWildProb = always(1);
    m_level.vecRandomOneBoolTag = always(1);
    Spin spin = spinOf({"BB234", "23456", "34567"}, SpinKind::Free, 5);
    m_rules.drawn(spin);
    EXPECT_THAT(spin.grid.holding({SYMBOL_BONUS}), SizeIs(1));
    EXPECT_THAT(m_rules.bonusCells(), SizeIs(1));
    EXPECT_THAT(m_rules.changeCells(), SizeIs(1));

    m_rules.setLineForced(true);
    Spin forced = spinOf({"BB234", "23456", "34567"}, SpinKind::Free, 5);
    m_rules.drawn(forced);
    EXPECT_THAT(forced.grid.holding({SYMBOL_BONUS}), IsEmpty());
    EXPECT_THAT(m_rules.changeCells(), IsEmpty());
}

TEST_F(ZiruViduRulesTest, HowManyReelsChangeIsDrawnBelowTheRowsDeclaredTotalsInBothKindsOfSpin) {
    // Each row weighs one reel once in a million: a draw below that total passes the weight, which changes
    // none, unless it comes to 0; a draw over the weights alone would change one every time.
    m_level.vecSymbolChangeToWildProb = {1'000'000, 0, 1};
    m_level.vecShowWildProb = {1'000'000, 0, 1};
    m_level.vecRandomOneBoolTag = always(1);
    for (const std::uint32_t count : {1U, 999'999U, 1'000'000U, 0U}) {
        SCOPED_TRACE(testing::Message() << "count drawn as " << count);
        const std::size_t changing = count % 1'000'000 == 0 ? 1 : 0;
        Spin paid = spinOf({"12345", "2B456", "34567"});
        m_random.script({count});
        m_rules.drawn(paid);
        EXPECT_EQ(m_random.scriptedLeft(), 0U);
        EXPECT_EQ(m_rules.changeCells().size(), changing);
        // A free spin first replaces its two bonus symbols, asks whether to add one, and places it.
        Spin free = spinOf({"BB234", "23456", "34567"}, SpinKind::Free, 5);
        m_random.script({2, 2, 0, 0, count});
        m_rules.drawn(free);
        EXPECT_EQ(m_random.scriptedLeft(), 0U);
        EXPECT_EQ(m_rules.changeCells().size(), changing);
    }
}

} // namespace
