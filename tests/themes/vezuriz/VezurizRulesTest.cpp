// Vezuriz's rules on grids that the test writes: the lantern cell (top row, middle reel) spreads its symbol
// in free spins, which turns wild at the stop; a scatter or bonus symbol is moved out of it; a wild lantern
// spreads wilds that double their lines for that spin only.

#include "themes/vezuriz/VezurizRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using pictures::pictureOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

namespace {

// Pictures list the top row first, so the lantern is the third character of a picture's first
// string.
constexpr MatrixPos kLantern = VezurizRules::kLanternCell;

// The tests call drawn and stopped separately where the state between them matters. The draw moves
// symbols, spreads the lantern's symbol and fills changeCells; the stop turns spread pay symbols
// wild, fills getvecChangePosStore and queues the change effect.
class VezurizRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    VezurizRulesTest() : SpinFixture(7, 4) {}

    /// A free spin of the grid, with the lantern spreading to `count` more cells.
    Spin freeSpinOf(const pictures::Picture& picture, int count, int left = 5) {
        // The count goes into the fixture's level, so it stays in force for later spins of the
        // same test.
        m_level.vecRandomChangeSymbolProb = always(count);
        return spinOf(picture, SpinKind::Free, left);
    }

    VezurizRules m_rules;
};

// The lantern shows a 4, and further 4s stand on reels 4 and 0. A spread must clear those first,
// or the number of 4s would not match the drawn count.
const pictures::Picture kLanternOf4 = {"01423", "56784", "40567", "12356"};

TEST_F(VezurizRulesTest, OutsideFreeSpinsNothingChangesAndNoEffectIsQueued) {
    // The table would spread to five cells, so an unchanged grid shows that a paid spin does not
    // act on it.
    m_level.vecRandomChangeSymbolProb = always(5);
    Spin spin = spinOf(kLanternOf4);
    drawAndStop(m_rules, spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("01423", "56784", "40567", "12356"));
    EXPECT_FALSE(spin.effects.contains(VezurizRules::kChangeWilds));
    EXPECT_THAT(m_rules.getvecChangePosStore(), IsEmpty());
    EXPECT_EQ(m_rules.getenumType(), VezurizRules::kNoLantern);
}

TEST_F(VezurizRulesTest, TheLanternsSymbolSpreadsToTheDrawnCountAndEveryCellOfItTurnsWildAndPays) {
    // The window has 20 cells, 19 without the lantern. The counts 0, 3 and 40 therefore leave 1, 4
    // and 20 cells of the symbol, the last one capped by the window.
    for (const int count : {0, 3, 40}) {
        Spin spin = freeSpinOf(kLanternOf4, count);
        m_rules.drawn(spin);
        EXPECT_EQ(m_rules.lanternSymbol(), 4);
        EXPECT_EQ(spin.grid.at(kLantern), 4);
        // Copied before the stop, because afterwards these cells hold wilds and can no longer be
        // found by their symbol.
        const std::vector<MatrixPos> cells = spin.grid.holding({4});
        // The three other 4s of the drawn grid gave way first; every cell but the lantern can take one.
        EXPECT_THAT(cells, SizeIs(std::min(count, 19) + 1)) << count;
        // For a pay symbol the lantern itself is among the changed cells, unlike for a wild
        // lantern. With a count of 0 it is the only one.
        EXPECT_THAT(m_rules.changeCells(), UnorderedElementsAreArray(cells));
        EXPECT_TRUE(spin.multipliedWilds.empty()) << "a pay symbol's wilds multiply nothing";

        m_rules.stopped(spin);
        EXPECT_THAT(m_rules.getvecChangePosStore(), UnorderedElementsAreArray(cells));
        EXPECT_EQ(m_rules.getenumType(), 4);
        for (const MatrixPos& cell : cells) {
            EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
        }
        EXPECT_TRUE(spin.grid.holding({4}).empty());
        EXPECT_TRUE(spin.effects.contains(VezurizRules::kChangeWilds));
        // All 20 cells are wild here, and the four wins are one for each row.
        if (count == 40) {
            EXPECT_THAT(spin.wins, SizeIs(4)) << "a window of wilds pays every row";
        }
    }
}

TEST_F(VezurizRulesTest, AScatterOrBonusSymbolLeavesTheLanternForAReelWithoutOneOfItsKind) {
    struct Case {
        pictures::Picture picture;
        TAG_SYMBOL_TYPE moved;
        TAG_SYMBOL_TYPE avoided;
        int left;
    };
    // In the first case reel 0 already shows a scatter, which leaves reels 1, 3 and 4. In the
    // second, reel 4 is open too, but three of its four cells hold a bonus symbol that must not be
    // overwritten. The third swaps the two kinds.
    const std::vector<Case> cases = {
        {{"01S23", "S6784", "40567", "12356"}, SYMBOL_SCATTER, SYMBOL_BONUS, 5},
        {{"01S23", "5678B", "4056B", "1235B"}, SYMBOL_SCATTER, SYMBOL_BONUS, 1},
        {{"01B23", "B67S4", "4056S", "1235S"}, SYMBOL_BONUS, SYMBOL_SCATTER, 5},
    };
    for (const Case& test : cases) {
        // Kept as the state before the draw, to tell a moved symbol from one that stood there
        // already.
        const SymbolGrid drawn = pictures::gridOf(test.picture);
        // With a count of 0 nothing is spread, so no spread symbol can cover a cell that the
        // checks look at.
        Spin spin = freeSpinOf(test.picture, 0, test.left);
        m_rules.drawn(spin);
        const std::vector<MatrixPos> moved = spin.grid.holding({test.moved});
        EXPECT_THAT(moved, SizeIs(drawn.holding({test.moved}).size())) << "none is lost";
        EXPECT_THAT(moved, Not(Contains(kLantern)));
        for (const MatrixPos& cell : moved) {
            // Only a cell that did not hold the symbol before is its new place; the others were
            // drawn there and need no check.
            if (drawn.at(cell) != test.moved) {
                EXPECT_FALSE(drawn.reelShows(cell.y, test.moved)) << "onto a reel that showed none";
                EXPECT_NE(drawn.at(cell), test.avoided) << "and not over the other kind";
            }
        }
        EXPECT_THAT(spin.grid.holding({test.avoided}), SizeIs(drawn.holding({test.avoided}).size()));
        // The comparison relies on the pay symbols being numbered below SYMBOL_SCATTER.
        EXPECT_LT(spin.grid.at(kLantern), SYMBOL_SCATTER) << "the lantern spreads a pay symbol";
        EXPECT_EQ(m_rules.lanternSymbol(), spin.grid.at(kLantern));
    }
}

TEST_F(VezurizRulesTest, AScatterWithNoReelToGoToGivesTheLanternAPaySymbol) {
    // The picture has four scatters, on reels 0, 2 and 4, the lantern's among them. Four must
    // still stand after the draw, although the lantern has changed to a pay symbol.
    Spin spin = freeSpinOf({"S1S2S", "S6784", "40567", "12356"}, 2);
    m_rules.drawn(spin);
    EXPECT_LT(spin.grid.at(kLantern), SYMBOL_SCATTER);
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), SizeIs(4));
    // The lantern and the two cells of the spread.
    EXPECT_THAT(m_rules.changeCells(), SizeIs(3));
}

TEST_F(VezurizRulesTest, AWildLanternSpreadsWildsThatDoubleTheirLinesOnThatSpinOnly) {
    Spin spin = freeSpinOf({"01W23", "5W784", "40567", "1235W"}, 2);
    m_rules.drawn(spin);
    EXPECT_EQ(m_rules.lanternSymbol(), SYMBOL_WILD);
    // The lantern's wild and two spread ones make three, as many as were drawn, so the number
    // alone does not show that the other two moved.
    EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), SizeIs(3)) << "the drawn wilds gave way to two new ones";
    // An assertion, because the loop below indexes both lists up to 2.
    ASSERT_THAT(m_rules.changeCells(), SizeIs(2));
    EXPECT_THAT(m_rules.changeCells(), Not(Contains(kLantern))) << "the lantern's own wild doubles nothing";
    ASSERT_THAT(spin.multipliedWilds, SizeIs(2));
    for (std::size_t index = 0; index < 2; ++index) {
        // The two lists run in parallel: entry n of multipliedWilds describes cell n of
        // changeCells, with row as x and reel as y.
        const MatrixPos& cell = m_rules.changeCells()[index];
        const structChangeMultiWild& wild = spin.multipliedWilds[index];
        EXPECT_EQ((MatrixPos{.x = wild.row, .y = wild.reel}), cell);
        EXPECT_EQ(wild.symbolMulti, VezurizRules::kSpreadWildMultiplier);
    }
    m_rules.stopped(spin);
    EXPECT_TRUE(spin.effects.contains(VezurizRules::kChangeWilds));

    // The next spin, the base game's, keeps no doubled wild.
    Spin next = spinOf({"01W23", "5W784", "40567", "1235W"});
    // Handing over the old list puts stale entries into the new spin, so the check fails unless
    // the draw clears them.
    next.multipliedWilds = spin.multipliedWilds;
    m_rules.drawn(next);
    EXPECT_TRUE(next.multipliedWilds.empty());
    m_rules.stopped(next);
    EXPECT_THAT(m_rules.getvecChangePosStore(), IsEmpty());
}

TEST_F(VezurizRulesTest, ASpreadWildDoublesTheLineThroughIt) {
    // The only ordinary cells are the five 0s of row 1: the one spread wild lands on its line.
    Spin spin = freeSpinOf({"SBWSB", "BSBSB", "00000", "SBSBS"}, 1);
    m_rules.drawn(spin);
    ASSERT_THAT(m_rules.changeCells(), SizeIs(1));
    EXPECT_EQ(m_rules.changeCells().front().x, 1);
    // The line is looked up after the draw alone, so the draw must already have priced the spread
    // wild and its multiplier.
    const auto zeros = std::ranges::find(spin.wins, SYMBOL_SCORE_9, &LineInfoTag::symbolType);
    // Stops the test before the iterator is dereferenced when no line of 0s has paid.
    ASSERT_NE(zeros, spin.wins.end());
    EXPECT_EQ(zeros->lineMultiplier, VezurizRules::kSpreadWildMultiplier);
}

TEST_F(VezurizRulesTest, AWildLanternThatSpreadsNothingStillPlaysItsChange) {
    // A wild lantern is not one of its own changed cells, so a count of 0 leaves the list empty,
    // where a pay symbol would leave one cell.
    Spin spin = freeSpinOf({"01W23", "56784", "40567", "12356"}, 0);
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.changeCells(), IsEmpty());
    m_rules.stopped(spin);
    EXPECT_THAT(m_rules.getvecChangePosStore(), IsEmpty());
    EXPECT_TRUE(spin.effects.contains(VezurizRules::kChangeWilds))
        << "the lines wait for it, as on any free spin";
}

} // namespace
