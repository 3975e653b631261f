// Zezodidod's rules on grids that the test writes: the one bonus symbol kept and moved to the drawn reel, the
// extra wild cells, the bonus that free spins always have, and the scatters of an award kept off the wild
// reel.

#include "themes/zezodidod/ZezodidodRules.h"

#include "tests/themes/common/SpinFixture.h"
#include "themes/common/CellRules.h"

#include <gmock/gmock.h>

using testing::SizeIs;

namespace {

class ZezodidodRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZezodidodRulesTest() : SpinFixture(5) {
        m_level.vecFreespinChangeSpecialBigwild = {1, 0, 0, 0, 1, 0};
        m_level.vecSymbolChangeToWildProb = {1, 0, 0, 1};
        m_level.vecSymbolFSChangeToWildProb = {1, 0, 1};
    }
    static int count(const Spin& spin, TAG_SYMBOL_TYPE type) {
        return static_cast<int>(spin.grid.holding({type}).size());
    }

    ZezodidodRules m_rules;
};

TEST_F(ZezodidodRulesTest, ANormalSpinWithoutABonusChangesNothing) {
    Spin spin = spinOf({"12345", "23456", "34567"});
    const SymbolGrid drawn = spin.grid;
    drawAndStop(m_rules, spin);
    EXPECT_FALSE(m_rules.getHaveBouns());
    EXPECT_EQ(spin.grid, drawn);
    EXPECT_FALSE(spin.effects.contains(ZezodidodRules::kBonusReel));
}

TEST_F(ZezodidodRulesTest, TheFirstBonusMovesToTheDrawnReelWhichTurnsWildWithItsExtraCells) {
    for (int trial = 0; trial < 20; ++trial) {
        // Bonus symbols on reels 1 and 4; the first, on reel 1, stays and moves to reel 3.
        Spin spin = spinOf({"1B345", "2345B", "S4567"});
        m_rules.drawn(spin);
        ASSERT_TRUE(m_rules.getHaveBouns());
        const MatrixPos bonus = m_rules.bonusPos();
        EXPECT_EQ(bonus.y, 3);
        EXPECT_THAT(spin.grid.holding({SYMBOL_BONUS}), testing::ElementsAre(bonus)) << "one bonus symbol";
        const std::vector<MatrixPos>& wilds = m_rules.changeWildPos();
        EXPECT_THAT(wilds, SizeIs(2));
        for (const MatrixPos& cell : wilds) {
            EXPECT_NE(cell.y, 3) << "never on the bonus reel";
            EXPECT_NE(spin.grid.at(cell), SYMBOL_SCATTER);
        }
        m_rules.stopped(spin);
        EXPECT_TRUE(spin.effects.contains(ZezodidodRules::kBonusReel));
        for (const MatrixPos& cell : rulekit::cellsOfReel(spin.grid, 3)) {
            EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
        }
        EXPECT_EQ(count(spin, SYMBOL_WILD), 3 + 2);
        const std::vector<LineInfoTag> paid = spin.wins;
        spin.evaluateLines();
        EXPECT_EQ(spin.wins, paid) << "the grid shown pays";
    }
}

TEST_F(ZezodidodRulesTest, ABonusOnTheDrawnReelStillLeavesItsCell) {
    Spin spin = spinOf({"12345", "234B6", "34567"});
    m_rules.drawn(spin);
    EXPECT_EQ(m_rules.bonusPos().y, 3);
    EXPECT_EQ(count(spin, SYMBOL_BONUS), 1);
}

TEST_F(ZezodidodRulesTest, DrawsThatFindNoRoomEndAtOnce) {
    m_level.vecSymbolChangeToWildProb = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    // Reel 3 is all scatters: the bonus stays on its own cell; the extra wilds are as many as there are
    // cells.
    Spin spin = spinOf({"1B3S5", "234S6", "345S7"});
    m_rules.drawn(spin);
    EXPECT_EQ(m_rules.bonusPos(), (MatrixPos{.x = 2, .y = 1}));
    EXPECT_THAT(m_rules.changeWildPos(), SizeIs(9)) << "every cell off reels 1 and 3";

    // A free spin with a scatter in every reel's bottom row has no room for a bonus symbol.
    Spin free = spinOf({"12345", "23456", "SSSSS"}, SpinKind::Free, 5);
    m_rules.drawn(free);
    EXPECT_FALSE(m_rules.getHaveBouns());
    EXPECT_EQ(count(free, SYMBOL_BONUS), 0);
}

TEST_F(ZezodidodRulesTest, AFreeSpinWithoutABonusPlacesOne) {
    for (int trial = 0; trial < 10; ++trial) {
        Spin spin = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 5);
        m_rules.drawn(spin);
        ASSERT_TRUE(m_rules.getHaveBouns());
        EXPECT_EQ(m_rules.bonusPos().y, 3);
        EXPECT_THAT(m_rules.changeWildPos(), SizeIs(1)) << "the free spins' count";
    }
}

TEST_F(ZezodidodRulesTest, AnAwardsScattersMoveOffTheBonusReel) {
    for (int trial = 0; trial < 20; ++trial) {
        Spin spin = spinOf({"1B345", "23456", "SSSS7"});
        ASSERT_GT(spin.freeSpins.awarded, 0);
        m_rules.drawn(spin);
        EXPECT_FALSE(spin.grid.reelShows(3, SYMBOL_SCATTER));
        EXPECT_EQ(count(spin, SYMBOL_SCATTER), 4);
        EXPECT_GT(spin.freeSpins.awarded, 0) << "the award is kept";
        m_rules.stopped(spin);
        EXPECT_EQ(count(spin, SYMBOL_SCATTER), 4) << "no wild covers a scatter";
        EXPECT_GT(spin.freeSpins.awarded, 0);
    }
}

} // namespace
