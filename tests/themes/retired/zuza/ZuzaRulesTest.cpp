// Zuza's rules as plain functions of a spin that the test writes: the multipliers of free spins' wilds, which
// every line through them pays by.

#include "themes/retired/zuza/ZuzaRules.h"

#include "tests/themes/retired/RetiredRulesTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ZuzaRulesTest : public RetiredRulesTest<ZuzaRules> {
public:
    ZuzaRulesTest() : RetiredRulesTest(37) {}

    /// The multiplier of the top row's win; 0 when it wins nothing.
    static int topRowMultiplier(const Spin& spin) {
        const auto line = std::ranges::find(spin.wins, 2, &LineInfoTag::lineIndex);
        return line == spin.wins.end() ? 0 : line->lineMultiplier;
    }
};

TEST_F(ZuzaRulesTest, EachFreeSpinWildDrawsItsMultiplierAndALinePaysByAllOfItsWilds) {
    const pictures::Picture grid{"0W0W0", "12345", "23456"};
    const Spin plain = spinOf(grid, SpinKind::Paid);
    const int base = topRowMultiplier(plain);
    ASSERT_GT(base, 0) << "the top row wins";

    m_level.vecRandomOneSymbolRase = always(3);
    const Spin free = play(grid, SpinKind::Free);
    EXPECT_THAT(m_rules.getFreeSpinWildPos(),
                ElementsAre(MatrixPos{.x = 2, .y = 1}, MatrixPos{.x = 2, .y = 3}));
    EXPECT_THAT(m_rules.getFreeSpinRaseNum(), ElementsAre(3, 3))
        << "one multiplier a wild, in the same order";
    EXPECT_EQ(topRowMultiplier(free), base * 3 * 3);
    EXPECT_TRUE(free.effects.contains(ZuzaRules::kWildMultipliers));
    EXPECT_EQ(free.grid.holding({SYMBOL_WILD}).size(), 2U) << "the grid keeps its wilds";

    // A free spin without wilds, and any base spin, multiply nothing and show nothing.
    const Spin none = play({"01234", "12345", "23456"}, SpinKind::Free);
    EXPECT_THAT(m_rules.getFreeSpinWildPos(), IsEmpty());
    EXPECT_FALSE(none.effects.contains(ZuzaRules::kWildMultipliers));
    const Spin paid = play(grid, SpinKind::Paid);
    EXPECT_THAT(m_rules.getFreeSpinRaseNum(), IsEmpty());
    EXPECT_TRUE(paid.multipliedWilds.empty());
    EXPECT_FALSE(paid.effects.contains(ZuzaRules::kWildMultipliers));
}

} // namespace
