// Zuza's rules as plain functions of a spin that the test writes: the multipliers of free spins' wilds, which
// every line through them pays by.

#include "themes/retired/zuza/ZuzaRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using pictures::always;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ZuzaRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZuzaRulesTest() : SpinFixture(37) {}

    Spin play(const pictures::Picture& picture, SpinKind kind) {
        Spin spin = spinOf(picture, kind, kind == SpinKind::Free ? 5 : 0);
        m_rules.drawn(spin);
        m_rules.stopped(spin);
        return spin;
    }

    static const LineInfoTag& topRow(const Spin& spin) {
        const auto line = std::ranges::find(spin.wins, 2, &LineInfoTag::lineIndex);
        EXPECT_NE(line, spin.wins.end());
        return *line;
    }

    ZuzaRules m_rules;
};

TEST_F(ZuzaRulesTest, EachFreeSpinWildDrawsItsMultiplierAndALinePaysByAllOfItsWilds) {
    const pictures::Picture grid{"0W0W0", "12345", "23456"};
    const Spin plain = spinOf(grid, SpinKind::Paid);
    const int base = topRow(plain).lineMultiplier;

    m_level.vecRandomOneSymbolRase = always(3);
    const Spin free = play(grid, SpinKind::Free);
    EXPECT_THAT(m_rules.getFreeSpinWildPos(),
                ElementsAre(MatrixPos{.x = 2, .y = 1}, MatrixPos{.x = 2, .y = 3}));
    EXPECT_THAT(m_rules.getFreeSpinRaseNum(), ElementsAre(3, 3))
        << "one multiplier a wild, in the same order";
    EXPECT_EQ(topRow(free).lineMultiplier, base * 3 * 3);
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
