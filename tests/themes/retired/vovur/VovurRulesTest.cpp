// Vovur's rules as plain functions of a spin that the test writes: a winning spin draws three fruits whose
// sum multiplies its line wins.

#include "themes/retired/vovur/VovurRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>

using testing::ElementsAreArray;
using testing::SizeIs;

namespace {

// Follows the three fruits from the draw to the stop. The draw picks them when the spin has a win
// and offers them through drawnTypes() and drawnValues(); after the stop finalMultiplier() gives
// their sum and getVecVovurType() the same fruits in the same order. A losing spin must clear all
// of this, because the rules object outlives the spin.
class VovurRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    VovurRulesTest() : SpinFixture(4) {}

    VovurRules m_rules;
};

TEST_F(VovurRulesTest, ALosingSpinDrawsNoFruitAndKeepsTheMultiplierAtOne) {
    // A spin that won before leaves nothing behind.
    Spin winning = spinOf({"01234", "88834", "01234"});
    drawAndStop(m_rules, winning);
    ASSERT_GT(m_rules.finalMultiplier(), 1);

    Spin losing = spinOf({"01234", "12340", "23401"});
    // Guards the picture itself: if it held a line win, the checks below would fail for the wrong
    // reason.
    ASSERT_TRUE(losing.wins.empty());
    drawAndStop(m_rules, losing);
    EXPECT_TRUE(m_rules.drawnTypes().empty());
    EXPECT_TRUE(m_rules.getVecVovurType().empty());
    EXPECT_EQ(m_rules.finalMultiplier(), 1);
    EXPECT_FALSE(losing.effects.contains(VovurRules::kFruitRise));
}

TEST_F(VovurRulesTest, AWinDrawsThreeFruitsWhoseSumIsTheMultiplierAndTheScreenGetsThemInDrawOrder) {
    const std::map<VovurType, int> worth{{VOVUR_X3, 3}, {VOVUR_X6, 6}, {VOVUR_X8, 8}};
    std::map<VovurType, int> seen;
    for (int trial = 0; trial < 300; ++trial) {
        Spin spin = spinOf({"01234", "88834", "01234"});
        m_rules.drawn(spin);
        const std::vector<VovurType> types = m_rules.drawnTypes();
        ASSERT_THAT(types, SizeIs(VovurRules::kFruits));
        std::vector<int> values;
        for (const VovurType type : types) {
            values.push_back(worth.at(type));
            ++seen[type];
        }
        EXPECT_THAT(m_rules.drawnValues(), ElementsAreArray(values));

        m_rules.stopped(spin);
        EXPECT_EQ(m_rules.finalMultiplier(), std::accumulate(values.begin(), values.end(), 0));
        // The bounds are three of the lowest fruit, 3 x 3 = 9, and three of the highest, 3 x 8 =
        // 24.
        EXPECT_THAT(m_rules.finalMultiplier(), testing::AllOf(testing::Ge(9), testing::Le(24)));
        EXPECT_THAT(m_rules.getVecVovurType(), ElementsAreArray(types));
        EXPECT_TRUE(spin.effects.contains(VovurRules::kFruitRise));
    }
    // Each fruit comes about a third of the time.
    EXPECT_THAT(seen, SizeIs(3));
    for (const auto& [type, count] : seen) {
        // 300 trials of three fruits make 900 draws, so 300 are expected of each. The deviation is
        // about 14, so a margin of 60 hardly ever fails by chance.
        EXPECT_NEAR(count, 300, 60) << type;
    }
}

} // namespace
