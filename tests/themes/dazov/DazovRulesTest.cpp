// Dazov's rules on grids that the test draws: multiplier wilds that land, the wilds that the flying figure
// drops in free spins, and the owed big win written in a later free spin.

#include "themes/dazov/DazovRules.h"

#include "tests/themes/common/RulesFixture.h"

#include <gmock/gmock.h>

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class DazovRulesTest : public rulesfixture::RulesTest {
protected:
    void SetUp() override {
        m_level.vecRandomOneBoolTag = always(1); // The figure may drop wilds.
        m_level.vecRandomChangeSymbolProb = always(3);
        m_level.vecRandomOneSymbolRase = always(3);
        m_level.vecRandomOneSymbolRaseFreespin = always(2);
    }

    DazovRules m_rules;
};

TEST_F(DazovRulesTest, LandedWildsMultiplyTheirLinesOutsideFreeSpinsAndNoneAreDropped) {
    Spin spin = spinOf({"01234", "8W834", "56781"});
    drawAndStop(m_rules, spin);
    EXPECT_THAT(m_rules.normalWilds().cells, ElementsAre(MatrixPos{1, 1}));
    EXPECT_THAT(m_rules.normalWilds().multipliers, ElementsAre(3));
    EXPECT_THAT(m_rules.droppedWilds().cells, IsEmpty());
    EXPECT_TRUE(spin.effects.contains(DazovRules::kNormalWilds));
    EXPECT_FALSE(spin.effects.contains(DazovRules::kDroppedWilds));
    ASSERT_THAT(spin.wins, SizeIs(1));
    EXPECT_EQ(spin.wins.front().lineMultiplier, 3) << "the wild's multiplier prices its line";
}

TEST_F(DazovRulesTest, AFreeSpinDropsWildsFromTheHighestReelWhichTurnWildOnlyWhenTheReelsStop) {
    Spin spin = spinOf({"01234", "5W678", "12345"}, SpinKind::Free);
    m_rules.drawn(spin);
    EXPECT_NE(spin.grid.at({1, 1}), SYMBOL_WILD) << "the landed wild gives way";
    EXPECT_THAT(m_rules.droppedWilds().cells, IsEmpty()) << "shown from the stop on";
    m_rules.stopped(spin);
    const DazovRules::Wilds& wilds = m_rules.droppedWilds();
    ASSERT_THAT(wilds.cells, SizeIs(3));
    EXPECT_THAT(wilds.multipliers, Each(2));
    EXPECT_TRUE(std::ranges::is_sorted(wilds.cells, std::ranges::greater{}, &MatrixPos::y));
    for (const MatrixPos& cell : wilds.cells) {
        EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
        EXPECT_NE(cell, DazovRules::kNoDrop);
    }
    EXPECT_THAT(m_rules.normalWilds().cells, IsEmpty());
    EXPECT_TRUE(spin.effects.contains(DazovRules::kDroppedWilds));
    EXPECT_FALSE(spin.effects.contains(DazovRules::kNormalWilds)) << "the landed wild gave way";
    EXPECT_THAT(spin.multipliedWilds, SizeIs(3));
}

TEST_F(DazovRulesTest, WithFewerOrdinaryCellsThanDrawnEveryOneButTheFirstReelsBottomIsDropped) {
    for (int tries = 0; tries < 20; ++tries) {
        Spin spin = spinOf({"SSSSS", "SSSSS", "0SSS1"}, SpinKind::Free);
        drawAndStop(m_rules, spin);
        EXPECT_THAT(m_rules.droppedWilds().cells, ElementsAre(MatrixPos{0, 4}));
    }
    // No ordinary cell at all: nothing to drop, and nothing queued.
    m_level.vecRandomChangeSymbolProb = always(0);
    Spin none = spinOf({"01234", "56780", "12345"}, SpinKind::Free);
    drawAndStop(m_rules, none);
    EXPECT_FALSE(none.effects.contains(DazovRules::kDroppedWilds));
}

TEST_F(DazovRulesTest, AnOwedBigWinWaitsForItsFreeSpinAndIsWrittenThereOnceWithWildsOfOneToThree) {
    m_level.vecRandomOneSymbolRase = always(7);
    Spin owing = spinOf({"01234", "56780", "12345"});
    owing.bigWinOwed = true;
    m_rules.drawn(owing);
    EXPECT_FALSE(owing.bigWinOwed);
    ASSERT_THAT(m_rules.bigWinFreeSpins(), SizeIs(1));
    const int at = m_rules.bigWinFreeSpins().front();
    EXPECT_GE(at, 1);
    EXPECT_LE(at, 5);
    EXPECT_FALSE(m_rules.isBigWinSpin()) << "outside free spins it waits";

    Spin spin = spinOf({"01234", "56780", "12345"}, SpinKind::Free);
    spin.freeSpins.left = at;
    m_rules.drawn(spin);
    ASSERT_TRUE(m_rules.isBigWinSpin());
    const std::vector<MatrixPos> wilds = spin.grid.holding({SYMBOL_WILD});
    const std::vector<MatrixPos> first{{2, 0}, {0, 1}, {1, 2}, {0, 4}};
    const std::vector<MatrixPos> second{{2, 0}, {0, 2}, {1, 2}};
    EXPECT_TRUE(wilds == first || wilds == second) << pictures::pictureOf(spin.grid)[0];
    m_rules.stopped(spin);
    EXPECT_THAT(m_rules.droppedWilds().cells, IsEmpty()) << "no figure on the written grid";
    EXPECT_EQ(m_rules.normalWilds().cells, wilds);
    for (int multiplier : m_rules.normalWilds().multipliers) {
        EXPECT_GE(multiplier, 1);
        EXPECT_LE(multiplier, 3);
    }
    EXPECT_FALSE(spin.wins.empty());
    EXPECT_THAT(m_rules.bigWinFreeSpins(), IsEmpty()) << "once";

    Spin again = spinOf({"01234", "56780", "12345"}, SpinKind::Free);
    again.freeSpins.left = at;
    m_rules.drawn(again);
    EXPECT_FALSE(m_rules.isBigWinSpin());
}

} // namespace
