// WolfTotem's rules on grids that the test writes: the count of wolves in free spins, the gold they all turn
// into at the stop, and the forced big win.

#include "themes/wolftotem/WolfTotemRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using pictures::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Plays hand-written grids through the rules in two steps, drawn and then stopped, and checks the
// grid, the effects and the wins after each. The weights in m_level fix how many wolves a free
// spin must show, and m_random can script the single draws. A big win owed on one spin is kept in
// m_rules until a later free spin, so the tests of it pass the trigger and the free spins through
// the same rules object in order.
class WolfTotemRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    WolfTotemRulesTest() : SpinFixture(3, 4) {}

    // Counts the gold wolf 0 along with 1, 2 and 3, so turning wolves gold does not alter the
    // result.
    static int wolves(const Spin& spin) { return static_cast<int>(spin.grid.holding({0, 1, 2, 3}).size()); }

    WolfTotemRules m_rules;
};

// Holds four wolves, the 1 in the second row and the 0, 2 and 3 in the last, plus two scatters. A
// count of 4 therefore needs no change, a lower one removes wolves and a higher one adds them.
const pictures::Picture kFourWolves = {"45678", "1S456", "45S78", "02345"};

TEST_F(WolfTotemRulesTest, OutsideFreeSpinsNothingChanges) {
    // A count of 0 would clear all four wolves on a free spin, so an unchanged grid shows that the
    // count was not applied.
    m_level.vecRandomChangeSymbolProb = always(0);
    Spin spin = spinOf(kFourWolves);
    drawAndStop(m_rules, spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("45678", "1S456", "45S78", "02345"));
    EXPECT_FALSE(spin.effects.contains(WolfTotemRules::kGoldWolves));
}

TEST_F(WolfTotemRulesTest, AFreeSpinHoldsTheDrawnCountOfWolvesWhichAllTurnGoldAndPayAsGold) {
    // Against the four wolves drawn, these counts remove all, remove two, keep the number and add
    // three. The same m_rules plays each round, so the changed cells of one spin must not carry
    // over into the next.
    for (const int count : {0, 2, 4, 7}) {
        m_level.vecRandomChangeSymbolProb = always(count);
        Spin spin = spinOf(kFourWolves, SpinKind::Free, 3);
        m_rules.drawn(spin);
        EXPECT_EQ(wolves(spin), count);
        EXPECT_THAT(m_rules.changeCells(), SizeIs(count));
        m_rules.stopped(spin);
        EXPECT_THAT(m_rules.getChangePos(), SizeIs(count));
        EXPECT_EQ(static_cast<int>(spin.grid.holding({0}).size()), count) << "every wolf is gold";
        EXPECT_TRUE(spin.grid.holding({1, 2, 3}).empty());
        EXPECT_EQ(spin.effects.contains(WolfTotemRules::kGoldWolves), count > 0);
        // The loop also passes when the spin has no wins; it only rules out a line still priced as
        // symbol 1 after the wolves turned gold.
        for (const LineInfoTag& win : spin.wins) {
            EXPECT_NE(win.symbolType, 1) << "a wolf of 1 pays as the gold wolf";
        }
    }
}

TEST_F(WolfTotemRulesTest, NoMoreWolvesAreAddedThanThereAreCellsAndAnAwardsScattersStay) {
    // 30 is more than the 20 cells of the grid. The first row brings a third scatter, which leaves
    // 20 - 3 = 17 cells for wolves.
    m_level.vecRandomChangeSymbolProb = always(30);
    Spin spin = spinOf({"S5678", "1S456", "45S78", "02345"}, SpinKind::Free, 3);
    spin.freeSpins.awarded = 5;
    m_rules.drawn(spin);
    EXPECT_EQ(wolves(spin), 17) << "every cell but the three scatters";
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), SizeIs(3));
}

TEST_F(WolfTotemRulesTest, EachChangedCellIsDrawnBeforeTheSymbolWrittenIntoIt) {
    struct Case {
        const char* what;
        int count;
        std::vector<std::uint32_t> cellsAndSymbols; // Each cell's draw, then its symbol's.
        std::vector<TAG_SYMBOL_TYPE> written;
    };
    // In the first case the draws 3 and 0 count up from symbol 4, giving 7 and 4. In the second, 2
    // and 1 count up from 0, giving 2 and 1.
    const Case cases[] = {
        {"two of four wolves go, each for a symbol of 4 to 8", 2, {1, 3, 0, 0}, {7, 4}},
        {"two wolves come, each of 0 to 3", 6, {5, 2, 9, 1}, {2, 1}},
    };
    for (const Case& test : cases) {
        m_level.vecRandomChangeSymbolProb = always(test.count);
        Spin spin = spinOf(kFourWolves, SpinKind::Free, 3);
        std::vector<MatrixPos> open = spin.grid.holding({0, 1, 2, 3});
        // A count above the wolves shown, such as 6 over 4, adds wolves, so the drawn cells are
        // looked up among those without one.
        if (test.count > std::ssize(open)) {
            open = spin.grid.notHolding({0, 1, 2, 3});
        }
        std::vector<std::uint32_t> draws{0}; // The count.
        draws.insert(draws.end(), test.cellsAndSymbols.begin(), test.cellsAndSymbols.end());
        m_random.script(draws);
        m_rules.drawn(spin);
        expectWrittenInDrawnCells(spin, open, test.cellsAndSymbols, test.written, test.what);
        // A draw left in the script would mean that the rules drew fewer times than one count plus
        // a cell and a symbol for each change.
        EXPECT_EQ(m_random.scriptedLeft(), 0u) << test.what;
    }
}

TEST_F(WolfTotemRulesTest, AnOwedBigWinIsWrittenOnTheChosenFreeSpinAfterTheCountAndItsWolvesTurnGold) {
    m_level.vecRandomChangeSymbolProb = always(0);
    Spin trigger = spinOf(kFourWolves);
    trigger.bigWinOwed = true;
    m_rules.drawn(trigger);
    EXPECT_FALSE(trigger.bigWinOwed);
    ASSERT_THAT(m_rules.bigWins().vecBigWinTimes(), SizeIs(1));
    // The stored number is compared with the free spins left, so it names the spin on which the
    // win is written.
    const int chosen = m_rules.bigWins().vecBigWinTimes().front();
    for (int left = 5; left >= 1; --left) {
        Spin spin = spinOf(kFourWolves, SpinKind::Free, left);
        m_rules.drawn(spin);
        if (left == chosen) {
            EXPECT_GT(wolves(spin), 0) << "the pattern's wolves stand over the count of 0";
            m_rules.stopped(spin);
            EXPECT_FALSE(spin.wins.empty());
            EXPECT_TRUE(spin.effects.contains(WolfTotemRules::kGoldWolves));
        } else {
            EXPECT_EQ(wolves(spin), 0);
        }
    }
    // The entry is used up once its spin has been played, so the win is not written twice.
    EXPECT_THAT(m_rules.bigWins().vecBigWinTimes(), IsEmpty());
}

TEST_F(WolfTotemRulesTest, TheForcedGridIsPricedAsItIsWrittenSoTheScattersItCoversAwardNothing) {
    // A row of 4s pays and two scatters stand, as a free spin's award would have them.
    const pictures::Picture drawn = {"44444", "1S456", "45S78", "02345"};
    // As many wolves as the grid shows, so that the count leaves the grid and its pricing as drawn.
    m_level.vecRandomChangeSymbolProb = always(4);
    Spin trigger = spinOf(kFourWolves);
    trigger.bigWinOwed = true;
    m_rules.drawn(trigger);
    ASSERT_THAT(m_rules.bigWins().vecBigWinTimes(), SizeIs(1));
    Spin spin = spinOf(drawn, SpinKind::Free, m_rules.bigWins().vecBigWinTimes().front());
    // The row of 4s must already have paid, or wins left over from the drawn grid could not be
    // told from newly priced ones.
    ASSERT_FALSE(spin.wins.empty());
    spin.freeSpins.awarded = 5;
    m_rules.drawn(spin);
    ASSERT_THAT(m_rules.bigWins().vecBigWinTimes(), IsEmpty()) << "the forced grid is written";
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), IsEmpty());
    EXPECT_EQ(spin.freeSpins.awarded, 0);
    // Pricing a copy again gives the wins that the final grid earns; the spin's own wins must
    // cover the same cells in the same order.
    Spin priced = spin;
    priced.evaluateLines();
    // The loop below indexes both lists by one counter, so unequal sizes must end the test here.
    ASSERT_EQ(spin.wins.size(), priced.wins.size());
    for (std::size_t each = 0; each < spin.wins.size(); ++each) {
        EXPECT_EQ(spin.wins[each].winCells, priced.wins[each].winCells) << each;
    }
}

} // namespace
