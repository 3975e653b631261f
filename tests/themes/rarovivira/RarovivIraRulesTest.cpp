// RarovivIra's rules on grids that the test writes: the base game's wilds whose winning reels turn wild, and
// the free spins' fixed wild reel whose wilds the 9s multiply.

#include "themes/rarovivira/RarovivIraRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Runs the rules over small five-reel grids, passing each spin to drawn, which changes symbols and
// picks cells, and then to stopped, which turns the picked reels wild and queues the matching
// effect. The weight tables in the fixture's level steer the draw and must be set before it. The
// rules object keeps the picked cells, the 9s and the fixed reel between the two calls, so each
// spin has to be drawn before it is stopped.
class RarovivIraRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    RarovivIraRulesTest() : SpinFixture(3) {}

    RarovivIraRules m_rules;
};

TEST_F(RarovivIraRulesTest, WildsOnAWinningLineTurnTheirReelsWildOnceAReel) {
    m_level.vecRandomChangeSymbolProb = always(0);
    // Two wilds on reel 1, both winning along rows 0 and 1: one reel changes.
    Spin spin = spinOf({"12345", "2W245", "1W145"});
    m_rules.drawn(spin);
    EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), IsEmpty()) << "the draw's wilds are replaced";

    // The three rows win on reels 0 to 2, and the repeated draws try different choices of reels.
    // The checks hold for any choice, even an empty one, which must queue no effect.
    for (int trial = 0; trial < 30; ++trial) {
        m_level.vecRandomChangeSymbolProb = always(6);
        Spin many = spinOf({"11145", "22256", "33367"});
        m_rules.drawn(many);
        std::set<int> reels;
        for (const MatrixPos& cell : m_rules.getvecWildPos()) {
            EXPECT_TRUE(reels.insert(cell.y).second) << "one cell a reel";
        }
        // The draw marks one cell on a reel, and the stop spreads it over the whole reel, so the
        // reels are collected before this call.
        m_rules.stopped(many);
        for (const int reel : reels) {
            for (const MatrixPos& cell : rulekit::cellsOfReel(many.grid, reel)) {
                EXPECT_EQ(many.grid.at(cell), SYMBOL_WILD);
            }
        }
        EXPECT_EQ(many.effects.contains(RarovivIraRules::kWildReels), !reels.empty());
    }
}

TEST_F(RarovivIraRulesTest, ASpinThatWinsFreeSpinsPutsWildsOnHalfTheReelsWithoutAScatter) {
    m_level.vecRandomChangeSymbolProb = always(6);
    for (int trial = 0; trial < 20; ++trial) {
        Spin spin = spinOf({"SSS34", "12345", "23456"});
        // The free spins must already be queued when drawn runs, as this is the case under test.
        ASSERT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
        m_rules.drawn(spin);
        const std::vector<MatrixPos> wilds = spin.grid.holding({SYMBOL_WILD});
        EXPECT_THAT(wilds, SizeIs(1)) << "two reels without a scatter give one";
        // The scatters fill reels 0 to 2, so the single wild can only be on reel 3 or 4.
        EXPECT_GE(wilds.front().y, 3);
    }
}

TEST_F(RarovivIraRulesTest, FreeSpinNinesMultiplyTheFixedReelsWilds) {
    m_level.vecRandomChangeBigPro = always(0);
    // The table asks for four 9s, but the rules cap them at two.
    m_level.vecSymbolFSChangeToWildProb = always(4);
    Spin spin = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 5);
    m_rules.drawn(spin);
    EXPECT_EQ(m_rules.getiFixCol(), 0);
    EXPECT_THAT(m_rules.nines(), SizeIs(2)) << "at most two beside reel 0";
    // One entry for each row of the fixed reel, with multiplier 3 when there are two 9s.
    ASSERT_THAT(spin.multipliedWilds, SizeIs(3));
    EXPECT_EQ(spin.multipliedWilds.front().symbolMulti, 3);
    m_rules.stopped(spin);
    EXPECT_TRUE(spin.effects.contains(RarovivIraRules::kNines));
    EXPECT_EQ(m_rules.getiFixColStore(), 0);

    m_level.vecSymbolFSChangeToWildProb = always(0);
    Spin none = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 5);
    m_rules.drawn(none);
    EXPECT_THAT(none.multipliedWilds, IsEmpty());
    m_rules.stopped(none);
    EXPECT_FALSE(none.effects.contains(RarovivIraRules::kNines));
}

} // namespace
