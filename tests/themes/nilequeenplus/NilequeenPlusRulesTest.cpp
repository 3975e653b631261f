// NilequeenPlus's rules as plain functions of a spin that the test writes: one wild kept outside free
// spins, each wild doubling its lines, and the free spins' growing multiplier.

#include "themes/nilequeenplus/NilequeenPlusRules.h"

#include "tests/themes/common/RulesFixture.h"

#include <gmock/gmock.h>

using pictures::pictureOf;

namespace {

class NilequeenPlusRulesTest : public rulesfixture::RulesTest {
public:
    NilequeenPlusRulesTest() : RulesTest(3, 1) {}

    Spin play(const pictures::Picture& picture, SpinKind kind = SpinKind::Paid) {
        return playOf(m_rules, picture, kind, 5);
    }
    static int multiplierOf(const Spin& spin, int line) {
        const auto win = std::ranges::find(spin.wins, line, &LineInfoTag::lineIndex);
        return win == spin.wins.end() ? 0 : win->lineMultiplier;
    }

    NilequeenPlusRules m_rules;
};

TEST_F(NilequeenPlusRulesTest, OutsideFreeSpinsTheFirstWildStaysAndDoublesItsLines) {
    const Spin spin = play({"12345", "1W111", "23W56"});
    EXPECT_EQ(pictureOf(spin.grid), (pictures::Picture{"12345", "1W111", "23856"}))
        << "the first wild from the left, the lowest on its reel, stays";
    EXPECT_EQ(multiplierOf(spin, 1), 2);
    EXPECT_FALSE(spin.effects.contains(NilequeenPlusRules::kMultiplier));
    EXPECT_EQ(m_rules.getFsDouble(), 0);
}

TEST_F(NilequeenPlusRulesTest, EachFreeSpinMultipliesItsWinsByItsNumberUpToSeven) {
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 7};
    for (const int multiplier : expected) {
        SCOPED_TRACE(multiplier);
        const Spin spin = play({"02345", "1WW11", "23456"}, SpinKind::Free);
        EXPECT_EQ(m_rules.getFsDouble(), multiplier);
        EXPECT_EQ(multiplierOf(spin, 1), 2 * 2 * multiplier) << "two wilds on the line, both kept";
        EXPECT_TRUE(spin.effects.contains(NilequeenPlusRules::kMultiplier));
    }
    // A retrigger goes on counting; the spin after the round starts again.
    play({"S2S4S", "1W111", "23456"}, SpinKind::Free);
    EXPECT_EQ(m_rules.getFsDouble(), 7);
    play({"02345", "1W111", "23456"});
    EXPECT_EQ(m_rules.getFsDouble(), 0);
    play({"02345", "1W111", "23456"}, SpinKind::Free);
    EXPECT_EQ(m_rules.getFsDouble(), 1);
}

} // namespace
