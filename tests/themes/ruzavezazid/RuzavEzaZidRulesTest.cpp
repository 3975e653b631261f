// RuzavEzaZid's rules on grids that the test writes: the free spins' wild first reel, the cells that show a
// low symbol while the reels run and are wild when they stop, and the forced big win with its three cells.

#include "themes/ruzavezazid/RuzavEzaZidRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <set>

using pictures::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Tests run paid and free spins through one rules object, because the rules remember things
// between spins: whether the round's first free spin has passed, and on which spin an owed big win
// is due. In a free spin drawn makes reel 0 wild and picks the cells to change, which still show a
// low symbol; stopped then turns them wild. Some tests therefore look at the grid between the two
// calls. The level's rows fix how many cells change and on which reels.
class RuzavEzaZidRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    RuzavEzaZidRulesTest() : SpinFixture(29, 4) {}

    RuzavEzaZidRules m_rules;
};

// The picture holds neither wild nor scatter, so the wilds found later were written by the rules.
const pictures::Picture kGrid{"12345", "23456", "34567", "45678"};

TEST_F(RuzavEzaZidRulesTest, OutsideFreeSpinsTheGridIsLeftAsDrawnAndNoReelIsFixed) {
    Spin spin = spinOf({"W2345", "23456", "34567", "45678"});
    drawAndStop(m_rules, spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("W2345", "23456", "34567", "45678"));
    EXPECT_EQ(m_rules.fixedReel(), -1);
    EXPECT_FALSE(spin.effects.contains(RuzavEzaZidRules::kChangeWilds));
}

TEST_F(RuzavEzaZidRulesTest, FreeSpinsHoldReelZeroWildAndTurnTheDrawnCellsWildOnlyWhenTheReelsStop) {
    m_level.vecRandChangeToWildProb = always(2);
    // After the total of 4 come the weights of reels 0 to 4. Reel 0 weighs nothing, as it is wild
    // already, and the other four are equally likely.
    m_level.vecSymbolShowColFreeSpin = {4, 0, 1, 1, 1, 1};
    Spin first = spinOf(kGrid, SpinKind::Free, 3);
    m_rules.drawn(first);
    EXPECT_EQ(m_rules.fixedReel(), 0) << "the first free spin of a round";
    // Equality rules out extra wilds too: a changing cell that turned wild before the stop would
    // show up here.
    EXPECT_EQ(first.grid.holding({SYMBOL_WILD}), rulekit::cellsOfReel(first.grid, 0));
    // The cells are copied, since the next spin draws its own and the checks after the stop need
    // these.
    const std::vector<MatrixPos> changes = m_rules.changeCells();
    ASSERT_THAT(changes, SizeIs(2));
    std::set<int> reels;
    for (const MatrixPos& cell : changes) {
        EXPECT_THAT(first.grid.at(cell), testing::AnyOf(SYMBOL_SCORE_6, SYMBOL_SCORE_7, SYMBOL_SCORE_8));
        reels.insert(cell.y);
    }
    EXPECT_THAT(reels, SizeIs(2)) << "each on its own reel";

    m_rules.stopped(first);
    for (const MatrixPos& cell : changes) {
        EXPECT_EQ(first.grid.at(cell), SYMBOL_WILD);
    }
    EXPECT_EQ(m_rules.getVecChangeWildPos(), changes);
    EXPECT_TRUE(first.effects.contains(RuzavEzaZidRules::kChangeWilds));

    m_level.vecRandChangeToWildProb = always(0);
    // Both free spins have 3 left, so the rules cannot tell the first one by that number and must
    // go by what they remember.
    Spin second = spinOf(kGrid, SpinKind::Free, 3);
    m_rules.drawn(second);
    EXPECT_EQ(m_rules.fixedReel(), -1) << "only the first free spin sets the fixed reel";
    EXPECT_THAT(m_rules.changeCells(), IsEmpty());
    m_rules.stopped(second);
    EXPECT_FALSE(second.effects.contains(RuzavEzaZidRules::kChangeWilds));
    EXPECT_EQ(second.grid.holding({SYMBOL_WILD}), rulekit::cellsOfReel(second.grid, 0))
        << "reel 0 stays wild";
}

TEST_F(RuzavEzaZidRulesTest, AReelRowWeighingFewerReelsThanTheCountEndsTheDraw) {
    m_level.vecRandChangeToWildProb = always(4);
    // Reel 1 holds the whole weight. Four cells are asked for, but a reel is used once, so the
    // draw has to stop after one and not search on for reels that cannot come.
    m_level.vecSymbolShowColFreeSpin = {1, 0, 1, 0, 0, 0};
    Spin spin = spinOf(kGrid, SpinKind::Free, 3);
    m_rules.drawn(spin);
    ASSERT_THAT(m_rules.changeCells(), SizeIs(1));
    EXPECT_EQ(m_rules.changeCells().front().y, 1);
}

TEST_F(RuzavEzaZidRulesTest, AnOwedBigWinWritesItsPatternOnTheChosenFreeSpinAndChangesThreeCells) {
    m_level.vecRandChangeToWildProb = always(0);
    m_level.vecSymbolShowColFreeSpin = {4, 0, 1, 1, 1, 1};
    Spin trigger = spinOf(kGrid);
    trigger.bigWinOwed = true;
    m_rules.drawn(trigger);
    EXPECT_FALSE(trigger.bigWinOwed);
    ASSERT_THAT(m_rules.bigWins().vecBigWinTimes(), SizeIs(1));
    // The paid spin writes no pattern; it notes a number of free spins left, and the free spin
    // drawn with that many left shows the big win.
    const int chosen = m_rules.bigWins().vecBigWinTimes().front();
    for (int left = 5; left >= 1; --left) {
        // Grids full of scatters make the pattern easy to spot, because a single cell that it left
        // alone would still show one. The count row is 0, so the three cells come from the big win
        // and not from the ordinary draw.
        Spin spin = spinOf({"SSSSS", "SSSSS", "SSSSS", "SSSSS"}, SpinKind::Free, left);
        m_rules.drawn(spin);
        if (left == chosen) {
            EXPECT_FALSE(spin.grid.shows(SYMBOL_SCATTER)) << "the pattern covers the window";
            EXPECT_THAT(m_rules.changeCells(), SizeIs(3));
        } else {
            EXPECT_THAT(m_rules.changeCells(), IsEmpty()) << "no candidate among the scatters";
        }
    }
}

TEST_F(RuzavEzaZidRulesTest, HowManyCellsAFreeSpinChangesIsDrawnBelowTheRowsDeclaredTotal) {
    // The row weighs one cell once in a million: a draw below that total almost always passes the weight,
    // which changes none, where a draw over the weights alone would change one every time.
    m_level.vecRandChangeToWildProb = {1'000'000, 0, 1};
    m_level.vecSymbolShowColFreeSpin = {4, 0, 1, 1, 1, 1};
    std::size_t changed = 0;
    for (int left = 8; left >= 1; --left) {
        Spin spin = spinOf(kGrid, SpinKind::Free, left);
        m_rules.drawn(spin);
        changed += m_rules.changeCells().size();
    }
    EXPECT_EQ(changed, 0U);
}

} // namespace
