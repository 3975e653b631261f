// ZUZURE's rules on grids that the test draws: the bonus symbol's path to the window's edge turns wild, a
// spin that awards free spins moves the bonus off a path over a scatter, and in free spins the centre's
// symbol is the tag whose cells turn wild with it.

#include "themes/zuzure/ZUZURERules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <set>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using pictures::gridOf;
using pictures::Picture;

// Checks the rules object of one machine against small hand-drawn grids, one string a row. The
// direction tests call static functions with a grid and a random source, while the others price a
// spin and hand it to `m_rules`. There `drawn` settles what the spin will do and may alter its
// grid, and `stopped` then turns the chosen cells wild, so tests that look at wilds call them in
// that order. The getters read what the rules object remembers of its latest spin.
class ZUZURERulesTest : public testing::Test, protected pictures::SpinFixture {
public:
    ZUZURERulesTest() : SpinFixture(3) {}

    /// A spin of the grid, priced; in free spins with five left.
    Spin spinOf(const Picture& picture, bool inFreeSpins = false) {
        return SpinFixture::spinOf(picture, inFreeSpins ? SpinKind::Free : SpinKind::Paid,
                                   inFreeSpins ? 5 : 0);
    }

    // GoogleTest builds a new fixture for each test, so what the rules remember carries over
    // between the spins of one test but not between tests.
    ZUZURERules m_rules;
};

TEST_F(ZUZURERulesTest, ABonusTurnsOnlyWhereItsPathStaysInTheWindow) {
    const SymbolGrid grid = gridOf({"01234", "12340", "23401"});
    struct Case {
        MatrixPos bonus;
        std::vector<int> allowed;
    };
    // `x` is the row counted from the bottom and `y` the reel from the left, so row 0 has no way
    // down and row 2 has the whole reel below it.
    for (const Case& c :
         {Case{{.x = 0, .y = 0}, {ZUZURERules::kRight}}, Case{{.x = 0, .y = 4}, {ZUZURERules::kLeft}},
          Case{{.x = 0, .y = 2}, {ZUZURERules::kLeft, ZUZURERules::kRight}},
          Case{{.x = 2, .y = 0}, {ZUZURERules::kRight, ZUZURERules::kBottom}},
          Case{{.x = 1, .y = 2}, {ZUZURERules::kLeft, ZUZURERules::kRight, ZUZURERules::kBottom}}}) {
        std::set<int> seen;
        for (int draw = 0; draw < 60; ++draw) {
            seen.insert(ZUZURERules::changeBonusRotateDir(m_random, grid, c.bonus));
        }
        // Equal sets check both sides: no direction outside the list was drawn, and each one in it
        // turned up within the 60 draws.
        EXPECT_EQ(seen, std::set<int>(c.allowed.begin(), c.allowed.end())) << c.bonus.x << "," << c.bonus.y;
    }
    // The path leaves out the bonus's own cell: down from row 2 it holds rows 1 and 0, and right
    // from reel 1 it holds reels 2, 3 and 4.
    EXPECT_THAT(ZUZURERules::pathOf(grid, {.x = 2, .y = 1}, ZUZURERules::kBottom), SizeIs(2));
    EXPECT_THAT(ZUZURERules::pathOf(grid, {.x = 0, .y = 1}, ZUZURERules::kRight), SizeIs(3));
}

TEST_F(ZUZURERulesTest, ADirectionThatLeavesTheWindowIsDrawnAgainAmongAllThree) {
    const SymbolGrid grid = gridOf({"01234", "12340", "23401"});
    // At the top of the last reel the path may go left or down: right, drawn twice, is drawn again.
    m_random.script({1, 4, 2});
    EXPECT_EQ(ZUZURERules::changeBonusRotateDir(m_random, grid, {.x = 2, .y = 4}), ZUZURERules::kBottom);
    // Nothing left means all three numbers were used: 1 and 4 both give right, as 4 wraps to 1
    // over three directions, and 2 gives down.
    EXPECT_EQ(m_random.scriptedLeft(), 0u);
}

TEST_F(ZUZURERulesTest, TheFirstBonusPathTurnsWildAtTheStopAndNoBonusGameIsQueued) {
    Spin spin = spinOf({"01B34", "12B40", "2B401"});
    spin.effects.add(EFFECT_BONUS);
    m_rules.drawn(spin);
    EXPECT_EQ(m_rules.getPreNewOrderCol(), 1) << "the first bonus, reel by reel";
    m_rules.stopped(spin);
    EXPECT_FALSE(spin.effects.contains(EFFECT_BONUS));
    EXPECT_TRUE(spin.effects.contains(ZUZURERules::kBonusTurn));
    const auto& path = m_rules.getVecChangeWildPos();
    // An empty path would let the loop below pass without checking a cell.
    ASSERT_FALSE(path.empty());
    for (const MatrixPos& cell : path) {
        EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
    }
    // No path from the bonus on reel 1 meets the two on reel 2, so the count is three whichever
    // direction was drawn.
    EXPECT_THAT(m_rules.getVecBonusPos(), SizeIs(3)) << "the other bonus symbols stay";
}

TEST_F(ZUZURERulesTest, ASpinThatAwardsFreeSpinsMovesTheBonusUntilItsPathCrossesNoScatter) {
    for (int round = 0; round < 30; ++round) {
        Spin spin = spinOf({"S1S3S", "12340", "B3401"});
        ASSERT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
        m_rules.drawn(spin);
        // `stopped` has not run, so the path's cells still show the symbols they landed with and a
        // scatter among them would be seen.
        for (const MatrixPos& cell : m_rules.getVecChangeWildPos()) {
            EXPECT_NE(spin.grid.at(cell), SYMBOL_SCATTER);
        }
        // The move must neither copy the bonus nor overwrite a scatter, so both counts stay as
        // drawn.
        EXPECT_THAT(spin.grid.holding({SYMBOL_BONUS}), SizeIs(1));
        EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), SizeIs(3));
    }
}

TEST_F(ZUZURERulesTest, InFreeSpinsTheCentresSymbolTagsTheDrawnCellsWhichTurnWildWithIt) {
    m_level.vecRandomChangeSymbolProb = always(3);
    Spin spin = spinOf({"01234", "13340", "23401"}, true);
    m_rules.drawn(spin);
    // The grid starts with three 3s besides the centre's; any of them not drawn as a tag must give
    // way to another symbol for the total to be 1 + 3.
    EXPECT_THAT(spin.grid.holding({3}), SizeIs(4))
        << "the centre and exactly the tag cells show the tag symbol";
    m_rules.stopped(spin);
    const auto& tags = m_rules.getVecChangePos();
    ASSERT_THAT(tags, SizeIs(3));
    EXPECT_TRUE(spin.effects.contains(ZUZURERules::kRainbow));
    EXPECT_EQ(spin.grid.at(ZUZURERules::kCentre), SYMBOL_WILD);
    for (const MatrixPos& cell : tags) {
        EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
    }

    struct Case {
        const char* what;
        Picture grid;
        std::vector<int> counts;
    };
    // None of these may tag a cell: 20, for one, is more than the 15 cells of the window.
    for (const Case& c :
         {Case{"a wild in the centre", {"01234", "12W40", "23401"}, always(3)},
          Case{"a count of none", {"01234", "13340", "23401"}, always(0)},
          Case{"more than the window holds, and nothing else", {"01234", "13340", "23401"}, always(20)},
          Case{"no count row", {"01234", "13340", "23401"}, {}}}) {
        m_level.vecRandomChangeSymbolProb = c.counts;
        Spin none = spinOf(c.grid, true);
        drawAndStop(m_rules, none);
        // The same rules object tagged three cells in the spin above, so an empty list also shows
        // that the old tags were cleared.
        EXPECT_THAT(m_rules.getVecChangePos(), IsEmpty()) << c.what;
        EXPECT_FALSE(none.effects.contains(ZUZURERules::kRainbow)) << c.what;
    }
}

TEST_F(ZUZURERulesTest, AnOwedBigWinIsDroppedRatherThanLeftForTheNextMachine) {
    Spin spin = spinOf({"01234", "12340", "23401"});
    spin.bigWinOwed = true;
    m_rules.drawn(spin);
    EXPECT_FALSE(spin.bigWinOwed);
}

} // namespace
