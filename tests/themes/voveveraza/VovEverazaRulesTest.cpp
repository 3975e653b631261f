// VovEveraza's rules on grids that the test writes: the pairs of wilds and bonus symbols drawn again on
// other cells, their marks, the reels that the paired wilds turn wild, free spins' own pairs, and the pay of
// the grid that the reels show.

#include "themes/voveveraza/VovEverazaRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using pictures::pictureOf;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class VovEverazaRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    VovEverazaRulesTest() : SpinFixture(17) { m_level.vecRandChangeToWildProb = always(0); }

    /// The winning lines of a grid, priced afresh: what the reels showing it pay.
    std::vector<int> freshWins(const SymbolGrid& grid, SpinKind kind = SpinKind::Paid) {
        return linesOf(spinOf(pictureOf(grid), kind, 5));
    }
    static std::vector<int> linesOf(const Spin& spin) {
        std::vector<int> lines;
        for (const LineInfoTag& win : spin.wins) {
            lines.push_back(win.lineIndex * 10 + win.matchCount);
        }
        return lines;
    }
    /// The pairs stand as the rules say: wilds on distinct reels, no bonus symbol on a paired wild's reel,
    /// and every pair marked on the side of its wild.
    void expectPairsWellFormed(const Spin& spin, std::size_t pairs) const {
        const std::vector<MatrixPos>& wilds = m_rules.changeWildCells();
        const std::vector<MatrixPos>& bonuses = m_rules.bonusCells();
        ASSERT_THAT(wilds, SizeIs(pairs));
        ASSERT_THAT(bonuses, SizeIs(pairs));
        std::set<int> wildReels;
        for (const MatrixPos& wild : wilds) {
            EXPECT_EQ(spin.grid.at(wild), SYMBOL_WILD);
            wildReels.insert(wild.y);
        }
        EXPECT_EQ(wildReels.size(), pairs) << "one paired wild a reel";
        for (const MatrixPos& bonus : bonuses) {
            EXPECT_EQ(spin.grid.at(bonus), SYMBOL_BONUS);
            EXPECT_FALSE(wildReels.contains(bonus.y));
        }
        std::vector<MatrixPos> sortedWilds = wilds;
        std::vector<MatrixPos> sortedBonuses = bonuses;
        VovEverazaRules::sortUp(sortedWilds);
        VovEverazaRules::sortUp(sortedBonuses);
        std::size_t left = 0;
        std::size_t right = 0;
        for (std::size_t i = 0; i < pairs; ++i) {
            if (sortedWilds[i].y < sortedBonuses[i].y) {
                EXPECT_EQ(m_rules.bonusDirCells().at(left++), sortedBonuses[i]);
            } else {
                EXPECT_EQ(m_rules.wildDirCells().at(right++), sortedWilds[i]);
            }
        }
        EXPECT_EQ(m_rules.bonusDirCells().size() + m_rules.wildDirCells().size(), pairs);
    }

    VovEverazaRules m_rules;
};

TEST_F(VovEverazaRulesTest, BonusSymbolsWithoutAWildStayWhereTheyAreAndNothingIsThrown) {
    Spin spin = spinOf({"1B345", "23B56", "34567"});
    const pictures::Picture drawn = pictureOf(spin.grid);
    m_rules.drawn(spin);
    EXPECT_EQ(pictureOf(spin.grid), drawn);
    EXPECT_THAT(m_rules.bonusCells(), IsEmpty());
    m_rules.stopped(spin);
    EXPECT_FALSE(spin.effects.contains(VovEverazaRules::kThrow));
}

TEST_F(VovEverazaRulesTest, PairsAreDrawnAgainAndEachPairedWildTurnsItsReelWildAndPaysTheGridShown) {
    struct Case {
        int addWilds;
        pictures::Picture grid;
        std::size_t pairs;
    };
    const Case cases[] = {
        {0, {"1B3W5", "2W4B6", "34B67"}, 2}, // two wilds, three bonus symbols
        {1, {"1B3W5", "2W4B6", "34B67"}, 3}, // a third wild is added first
        {0,
         {"WWWWW", "BBBBB", "12345"},
         3}, // at most four, and four would leave three cells for their bonuses
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        m_level.vecRandChangeToWildProb = always(c.addWilds);
        for (int trial = 0; trial < 10; ++trial) {
            Spin spin = spinOf(c.grid);
            m_rules.drawn(spin);
            expectPairsWellFormed(spin, c.pairs);
            EXPECT_EQ(linesOf(spin), freshWins(spin.grid)) << "priced on the grid the reels stop on";

            m_rules.stopped(spin);
            EXPECT_TRUE(spin.effects.contains(VovEverazaRules::kThrow));
            for (const MatrixPos& wild : m_rules.changeWildCells()) {
                for (const MatrixPos& cell : rulekit::cellsOfReel(spin.grid, wild.y)) {
                    EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
                }
            }
            EXPECT_EQ(linesOf(spin), freshWins(spin.grid));
        }
    }
}

TEST_F(VovEverazaRulesTest, ASpinThatWinsFreeSpinsKeepsItsWildsAndLosesItsBonusSymbols) {
    Spin spin = spinOf({"SSS45", "2W4B6", "34567"});
    ASSERT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
    m_rules.drawn(spin);
    EXPECT_THAT(spin.grid.holding({SYMBOL_BONUS}), IsEmpty());
    EXPECT_EQ(spin.grid.at({.x = 1, .y = 1}), SYMBOL_WILD);
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), SizeIs(3));
    EXPECT_THAT(m_rules.changeWildCells(), IsEmpty());
    EXPECT_THAT(m_rules.bonusCells(), IsEmpty());
    m_rules.stopped(spin);
    EXPECT_FALSE(spin.effects.contains(VovEverazaRules::kThrow));
}

TEST_F(VovEverazaRulesTest, FreeSpinsDrawTheirOwnPairsUnlessALineWasForced) {
    m_level.vecSymbolChangeToWildProb = always(2);
    Spin spin = spinOf({"WB345", "23456", "3456W"}, SpinKind::Free, 5);
    m_rules.drawn(spin);
    expectPairsWellFormed(spin, 2);
    EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), SizeIs(2)) << "the drawn wilds went";

    m_rules.setLineForced(true);
    Spin forced = spinOf({"SB345", "2S456", "B4567"}, SpinKind::Free, 5);
    m_rules.drawn(forced);
    EXPECT_THAT(m_rules.bonusCells(), IsEmpty());
    for (const MatrixPos& cell : forced.grid.holding({SYMBOL_BONUS, SYMBOL_SCATTER})) {
        EXPECT_GE(cell.y, 3) << "the first three reels hold none after a forced line";
    }
    EXPECT_EQ(linesOf(forced), freshWins(forced.grid, SpinKind::Free));
}

} // namespace
