// Vuruv's rules on grids that the test writes: the free spins' strike (big-wild reels marked by a 9, further
// wild cells off them), the cleaning of a free spin's own wilds and 9s, and the pay of the grid shown.

#include "themes/vuruv/DeathRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using pictures::pictureOf;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// A free spin's strike is planned in drawn() and carried out in stopped(). The draw clears the
// spin's own wilds and 9s, then puts a 9 on each big-wild reel and picks further cells, and the
// stop turns those reels and cells wild and prices the spin again. The tests read bigWildCells()
// and changeToWildCells() between the two calls to know what the stop has to show.
class DeathRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    DeathRulesTest() : SpinFixture(11) {
        // Five reels of weight 1 under a total of 5 are equally likely, and three further wilds
        // are asked for unless a test says otherwise.
        m_level.vecSpecialShowColProb = {5, 1, 1, 1, 1, 1};
        m_level.vecSymbolChangeToWildProb = always(3);
    }

    DeathRules m_rules;
};

TEST_F(DeathRulesTest, OutsideFreeSpinsNothingChangesAndNoBonusGamePlays) {
    // Two big wilds are asked for, so only the kind of the spin holds the strike back.
    m_level.vecFreespinChangeSpecialBigwild = always(2);
    Spin spin = spinOf({"0W345", "B2BB6", "34567"});
    const pictures::Picture drawn = pictureOf(spin.grid);
    m_rules.drawn(spin);
    EXPECT_EQ(pictureOf(spin.grid), drawn);
    // Added by hand after the draw, so that its absence below is the work of stopped().
    spin.effects.add(EFFECT_BONUS);
    m_rules.stopped(spin);
    EXPECT_FALSE(spin.effects.contains(EFFECT_BONUS));
    EXPECT_FALSE(spin.effects.contains(DeathRules::kStrike));
}

TEST_F(DeathRulesTest, AFreeSpinWithoutBigWildsIsCleanedAndPaysTheCleanedGrid) {
    m_level.vecFreespinChangeSpecialBigwild = always(0);
    // Wilds would pay the bottom row; cleaned, the wilds and then the 9s drawn as 1 and 2 in turn, nothing
    // does.
    Spin spin = spinOf({"12345", "34567", "WWW00"}, SpinKind::Free, 5);
    // The line won before the draw is what gives the empty wins below their meaning: they show
    // that the spin was priced again.
    ASSERT_THAT(spin.wins, SizeIs(1));
    // A draw of 0 writes a 1 and a draw of 1 writes a 2. The three wilds take 0, 1, 0 and become
    // 1, 2, 1, then the two 9s take 1, 0 and become 2, 1, which gives 12121.
    m_random.script({0, 1, 0, 1, 0});
    m_rules.drawn(spin);
    EXPECT_THAT(pictureOf(spin.grid), testing::ElementsAre("12345", "34567", "12121"));
    EXPECT_THAT(spin.wins, IsEmpty()) << "the pay is that of the grid the reels stop on";
    m_rules.stopped(spin);
    EXPECT_FALSE(spin.effects.contains(DeathRules::kStrike));
    EXPECT_THAT(m_rules.presentedBigWildCells(), IsEmpty());
}

TEST_F(DeathRulesTest, BigWildReelsAreDistinctAndTheFurtherWildsLieOffThemAndOffBonusSymbols) {
    m_level.vecFreespinChangeSpecialBigwild = always(2);
    for (int trial = 0; trial < 20; ++trial) {
        // Reel 1 holds nothing but bonus symbols. If it is not struck, the three further wilds
        // have to fit into the six cells of the two other reels that are left, so a wrong choice
        // would soon show over the trials.
        Spin spin = spinOf({"1B345", "2B456", "3B567"}, SpinKind::Free, 5);
        m_rules.drawn(spin);
        const std::vector<MatrixPos> marks = m_rules.bigWildCells();
        ASSERT_THAT(marks, SizeIs(2));
        ASSERT_NE(marks[0].y, marks[1].y);
        // An exact match, so no 9 of the spin's own may be left to pass for a mark.
        EXPECT_THAT(spin.grid.holding({SYMBOL_SCORE_9}), testing::UnorderedElementsAreArray(marks));
        ASSERT_THAT(m_rules.changeToWildCells(), SizeIs(3));
        for (const MatrixPos& cell : m_rules.changeToWildCells()) {
            EXPECT_NE(cell.y, marks[0].y);
            EXPECT_NE(cell.y, marks[1].y);
            EXPECT_NE(spin.grid.at(cell), SYMBOL_BONUS);
        }

        m_rules.stopped(spin);
        EXPECT_TRUE(spin.effects.contains(DeathRules::kStrike));
        for (const MatrixPos& mark : marks) {
            EXPECT_THAT(rulekit::cellsOfReel(spin.grid, mark.y),
                        testing::Each(testing::ResultOf([&](const MatrixPos& c) { return spin.grid.at(c); },
                                                        SYMBOL_WILD)));
        }
        for (const MatrixPos& cell : m_rules.changeToWildCells()) {
            EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
        }
        // Two whole wild reels and three more wilds: the pay is that of the grid shown.
        const std::vector<LineInfoTag> paid = spin.wins;
        spin.evaluateLines();
        EXPECT_EQ(paid.size(), spin.wins.size());
    }
}

TEST_F(DeathRulesTest, MoreBigWildsThanTheReelRowAllowsStopAtTheReelsItCanGive) {
    m_level.vecFreespinChangeSpecialBigwild = always(4);
    // Only reels 1 and 3 have weight, so the four big wilds asked for end as two.
    m_level.vecSpecialShowColProb = {2, 0, 1, 0, 1, 0};
    Spin spin = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 5);
    m_rules.drawn(spin);
    std::vector<int> reels;
    for (const MatrixPos& cell : m_rules.bigWildCells()) {
        reels.push_back(cell.y);
    }
    // The reels may be drawn in either order.
    std::ranges::sort(reels);
    EXPECT_EQ(reels, (std::vector<int>{1, 3}));
}

TEST_F(DeathRulesTest, AnOwedBigWinGivesFourToSixFurtherWildsAndIsTaken) {
    m_level.vecFreespinChangeSpecialBigwild = always(1);
    // The table itself gives no further wilds, so the four to six counted below come from the owed
    // win alone.
    m_level.vecSymbolChangeToWildProb = always(0);
    for (int trial = 0; trial < 10; ++trial) {
        Spin spin = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 5);
        spin.bigWinOwed = true;
        m_rules.drawn(spin);
        EXPECT_FALSE(spin.bigWinOwed);
        const auto count = static_cast<int>(m_rules.changeToWildCells().size());
        EXPECT_GE(count, 4);
        EXPECT_LE(count, 6);
    }
    // A free spin without big wilds leaves it owed.
    m_level.vecFreespinChangeSpecialBigwild = always(0);
    Spin none = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 5);
    none.bigWinOwed = true;
    m_rules.drawn(none);
    EXPECT_TRUE(none.bigWinOwed);
}

TEST_F(DeathRulesTest, AFreeSpinThatWinsMoreFreeSpinsGetsNoStrike) {
    // Two big wilds are asked for, which leaves the award as the reason that none come.
    m_level.vecFreespinChangeSpecialBigwild = always(2);
    Spin spin = spinOf({"S0W45", "2S456", "34S67"}, SpinKind::Free, 5);
    spin.freeSpins.awarded = 5;
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.bigWildCells(), IsEmpty());
    // The cleaning still runs without a strike: the 9 and the wild of the first row go, while the
    // scatters that won the award stay.
    EXPECT_THAT(spin.grid.holding({SYMBOL_WILD, SYMBOL_SCORE_9}), IsEmpty());
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), SizeIs(3));
}

} // namespace
