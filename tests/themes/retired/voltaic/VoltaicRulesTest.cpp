// Voltaic's rules as plain functions of a spin that the test writes: the bonus's planted symbols that turn
// wild, and the scatters' values, which give the free spins of an award or add to those left.

#include "themes/retired/voltaic/VoltaicRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using testing::SizeIs;

namespace {

class VoltaicRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    VoltaicRulesTest() : SpinFixture(17) {}

    VoltaicRules m_rules;
};

TEST_F(VoltaicRulesTest,
       ABonusPlantsTheDrawnCountOfTheBestSymbolWhichTurnsWildAndWithNoneReplacesTheDrawnOnes) {
    m_level.vecRandomChangeSymbolProb = always(3);
    Spin spin = spinOf({"01234", "5B678", "10234"});
    m_rules.drawn(spin);
    const std::vector<MatrixPos> planted = spin.grid.holding({VoltaicRules::kPlanted});
    EXPECT_THAT(planted, SizeIs(3)) << "the drawn 0s went; three were planted";
    m_rules.stopped(spin);
    EXPECT_EQ(m_rules.getVecSymbol9Pos().size(), 3U);
    for (const MatrixPos& cell : m_rules.getVecSymbol9Pos()) {
        EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
    }
    EXPECT_EQ(m_rules.getBonusPos(), (MatrixPos{.x = 1, .y = 1}));
    EXPECT_TRUE(spin.effects.contains(VoltaicRules::kChangeToWild));

    m_level.vecRandomChangeSymbolProb = always(0);
    Spin none = spinOf({"01234", "5B678", "10234"});
    drawAndStop(m_rules, none);
    EXPECT_FALSE(none.grid.shows(VoltaicRules::kPlanted)) << "every drawn 0 is replaced";
    EXPECT_FALSE(none.effects.contains(VoltaicRules::kChangeToWild));
}

TEST_F(VoltaicRulesTest, AnAwardIsTheScattersSumButNeverThreeAndFreeSpinScattersAddToTheSpinsLeft) {
    for (int trial = 0; trial < 50; ++trial) {
        Spin award = spinOf({"01234", "SSS34", "01234"});
        ASSERT_GT(award.freeSpins.awarded, 0);
        drawAndStop(m_rules, award);
        EXPECT_THAT(m_rules.getVecSymbolScatterPos(), SizeIs(3));
        EXPECT_GE(m_rules.getNextFreeSpinTimeStore(), 4) << "three scatters give 4 to 6, never 3";
        EXPECT_EQ(award.freeSpins.awarded, m_rules.getNextFreeSpinTimeStore());
        EXPECT_TRUE(award.effects.contains(VoltaicRules::kScatterValues));
    }

    m_level.vecSymbolChangeToWildProb = always(2);
    Spin free = spinOf({"S1234", "56780", "1W234"}, SpinKind::Free, 5);
    drawAndStop(m_rules, free);
    ASSERT_THAT(m_rules.getVecSymbolScatterPos(), SizeIs(2));
    for (const VoltaicRules::ValuedScatter& scatter : m_rules.getVecSymbolScatterPos()) {
        EXPECT_NE(scatter.cell.y, 1) << "never on a reel with a wild";
    }
    EXPECT_NE(m_rules.getVecSymbolScatterPos()[0].cell.y, m_rules.getVecSymbolScatterPos()[1].cell.y);
    EXPECT_EQ(free.freeSpins.left, 5 + m_rules.getNextFreeSpinTimeStore());
    EXPECT_FALSE(free.effects.contains(EFFECT_FREE_SPIN));

    // With one free spin left nothing is planted, and the drawn scatters still go.
    Spin last = spinOf({"S1234", "56780", "1S234"}, SpinKind::Free, 1);
    m_rules.drawn(last);
    EXPECT_FALSE(last.grid.shows(SYMBOL_SCATTER));
    m_rules.stopped(last);
    EXPECT_EQ(last.freeSpins.left, 1);
}

TEST_F(VoltaicRulesTest, HowManyScattersAFreeSpinPlantsIsDrawnBelowTheRowsDeclaredTotal) {
    // The row weighs one scatter once in a million: a draw below that total almost always passes the weight,
    // which plants none, where a draw over the weights alone would plant one every time.
    m_level.vecSymbolChangeToWildProb = {1'000'000, 0, 1};
    int planted = 0;
    for (int round = 0; round < 20; ++round) {
        Spin free = spinOf({"01234", "56780", "12345"}, SpinKind::Free, 5);
        m_rules.drawn(free);
        planted += static_cast<int>(free.grid.holding({SYMBOL_SCATTER}).size());
    }
    EXPECT_EQ(planted, 0);
}

} // namespace
