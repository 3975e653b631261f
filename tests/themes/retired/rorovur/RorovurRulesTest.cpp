// Rorovur's rules as plain functions of a spin that the test writes: the bonus symbol's gathered symbol that
// turns wild, and the two moving wilds of free spins with their multipliers.

#include "themes/retired/rorovur/RorovurRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <set>

using testing::SizeIs;

namespace {

// Plays pictured spins through the rules and checks the two ways they make wilds: a bonus symbol's
// gathered cells, and the pair of wilds that moves from one free spin to the next. The drawn hook
// places the cells and updates the multipliers; stopped then turns gathered cells wild and
// publishes the positions. Tests that need both stages call the hooks apart, the others go through
// play. Positions and multipliers live in the rules object, so a test that reuses m_rules also
// checks what carries over between spins.
class RorovurRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    RorovurRulesTest() : SpinFixture(11) {}

    Spin play(const pictures::Picture& picture, SpinKind kind = SpinKind::Paid) {
        return playOf(m_rules, picture, kind, 5);
    }

    RorovurRules m_rules;
};

TEST_F(RorovurRulesTest, ABonusGathersASymbolOfTheGridOnExactlyTheDrawnNumberOfCellsWhichTurnWild) {
    m_level.vecRandChangeToWildProb = always(4);
    for (int trial = 0; trial < 40; ++trial) {
        // Fresh rules for each trial keep the previous gathering out of this one, while the symbol
        // and its cells are drawn anew.
        RorovurRules rules;
        Spin spin = spinOf({"0123B", "45670", "81234"});
        const SymbolGrid drawn = spin.grid;
        rules.drawn(spin);
        // The type has to be read before the stop, which overwrites these cells with wilds; on an
        // empty list SYMBOL_NONE stands in, as front() would be undefined.
        const TAG_SYMBOL_TYPE type =
            rules.changeWildPos().empty() ? SYMBOL_NONE : spin.grid.at(rules.changeWildPos().front());
        EXPECT_TRUE(drawn.shows(type)) << "the symbol is one the grid showed";
        EXPECT_THAT(rules.changeWildPos(), SizeIs(4));
        // Symbol 1, for example, starts on two cells; if chosen, it must end on the four listed
        // ones and nowhere else.
        EXPECT_EQ(spin.grid.holding({type}), rules.changeWildPos()) << "its other cells were cleared first";

        rules.stopped(spin);
        // Rows count from the bottom, so the B at the end of the top row is x 2, y 4.
        EXPECT_EQ(rules.getTheOnlyBounsPos(), (MatrixPos{.x = 2, .y = 4}));
        EXPECT_EQ(rules.getChangeWildType(), type);
        for (const MatrixPos& cell : rules.getChangeWildPos()) {
            EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
        }
        EXPECT_TRUE(spin.effects.contains(RorovurRules::kChangeToWild));
    }

    // The count is still pinned to 4, so the missing bonus alone keeps the grid free of wilds.
    const Spin none = play({"01234", "45670", "81234"});
    EXPECT_TRUE(m_rules.getChangeWildPos().empty());
    EXPECT_FALSE(none.effects.contains(RorovurRules::kChangeToWild));
    EXPECT_TRUE(none.grid.holding({SYMBOL_WILD}).empty());
}

TEST_F(RorovurRulesTest, FreeSpinWildsNeverLandOnTheLastCellsAndDoubleUpToEightWhereTheyWinNothing) {
    std::vector<MatrixPos> last;
    // Holds what each wild's multiplier was before the spin, to compare with what the draw makes
    // of it.
    RorovurRules::Multipliers before{1, 1};
    for (int spin = 0; spin < 40; ++spin) {
        SCOPED_TRACE(spin);
        Spin free = spinOf({"W1234", "56780", "12345"}, SpinKind::Free, 5);
        m_rules.drawn(free);
        const std::vector<MatrixPos> wilds = m_rules.getNextTwoWildPos();
        ASSERT_THAT(wilds, SizeIs(2));
        EXPECT_NE(wilds[0], wilds[1]);
        EXPECT_EQ(free.grid.holding({SYMBOL_WILD}).size(), 2U) << "the drawn wild went";
        for (std::size_t index = 0; index < wilds.size(); ++index) {
            EXPECT_EQ(std::ranges::count(last, wilds[index]), 0);
            const bool won = std::ranges::any_of(free.wins, [&](const LineInfoTag& line) {
                return std::ranges::find(line.winCells, wilds[index]) != line.winCells.end();
            });
            // Each wild is judged by its own cell: without a win it goes 1, 2, 4, 8 and stays at
            // 8, while a win leaves its number as it was and does not reset it.
            const int expected = won ? before.at(index) : std::min(8, before.at(index) * 2);
            EXPECT_EQ(m_rules.multipliers().at(index), expected);
        }
        EXPECT_TRUE(free.multipliedWilds.empty()) << "the multipliers price no line";
        before = m_rules.multipliers();
        m_rules.stopped(free);
        EXPECT_TRUE(free.effects.contains(RorovurRules::kMovingWilds));
        // The stop publishes the cells that the next draw has to avoid.
        last = m_rules.getMoveWildPos();
        EXPECT_EQ(last, wilds);
    }
    EXPECT_EQ(before, (RorovurRules::Multipliers{8, 8})) << "forty spins reach the ceiling and stay there";

    play({"01234", "45670", "81234"});
    EXPECT_EQ(m_rules.multipliers(), (RorovurRules::Multipliers{1, 1})) << "a base spin starts them again";
}

TEST_F(RorovurRulesTest, HowManyCellsABonusGathersIsDrawnBelowTheRowsDeclaredTotal) {
    // The row weighs one cell once in a million: a draw below that total almost always passes the weight,
    // which gathers none, where a draw over the weights alone would gather one every time.
    m_level.vecRandChangeToWildProb = {1'000'000, 0, 1};
    std::size_t gathered = 0;
    for (int round = 0; round < 20; ++round) {
        play({"0123B", "45670", "81234"});
        gathered += m_rules.getChangeWildPos().size();
    }
    // Drawing over the weights alone would sum to 20 here; below the declared total, even one
    // gathered cell has a chance of about 20 in a million.
    EXPECT_EQ(gathered, 0U);
}

} // namespace
