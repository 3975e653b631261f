// Zuverev's rules as plain functions of a spin that the test writes: the fifth reel held wild through free
// spins, and the marked cells that turn wild at the stop.

#include "themes/retired/zuverev/ZuverevRules.h"

#include "tests/themes/retired/RetiredRulesTest.h"

#include <gmock/gmock.h>

#include <set>

using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

namespace {

// Checks the two phases of ZuverevRules on written grids: drawn() holds the wild reel and marks
// cells, and stopped() turns the marked cells wild and stores their positions. play() returns a
// finished spin, while the free-spin test calls the phases itself to look at the grid between
// them. One m_rules lives through a test, so the held reel carries over and the order of the spins
// matters.
class ZuverevRulesTest : public RetiredRulesTest<ZuverevRules> {
public:
    ZuverevRulesTest() : RetiredRulesTest(108) {}
};

TEST_F(ZuverevRulesTest, TheBaseGameKeepsItsGridAndLetsTheHeldReelGo) {
    m_level.vecRandomChangeBigPro = always(3);
    // A free spin has to come first: without it no reel is held, and the base spin would have
    // nothing to let go.
    play({"11111", "23456", "01234"}, SpinKind::Free);
    ASSERT_TRUE(m_rules.fixedReel());
    const Spin base = play({"11111", "23456", "01234"});
    EXPECT_FALSE(m_rules.fixedReel());
    EXPECT_EQ(m_rules.outcomeFixedReel(), -1);
    EXPECT_THAT(m_rules.getSpecialSymbolPosStore(), IsEmpty());
    EXPECT_EQ(pictures::pictureOf(base.grid), (pictures::Picture{"11111", "23456", "01234"}));
    EXPECT_FALSE(base.effects.contains(ZuverevRules::kChangeToWild));

    // So the next round holds the reel for the outcome control again on its first spin.
    play({"02345", "23456", "01234"}, SpinKind::Free);
    EXPECT_EQ(m_rules.outcomeFixedReel(), ZuverevRules::kWildReel);
}

TEST_F(ZuverevRulesTest, EveryFreeSpinHoldsTheFifthReelWildAndTurnsItsMarkedCellsWild) {
    m_level.vecRandomChangeBigPro = always(3);
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        Spin free = spinOf({"11111", "23456", "01234"}, SpinKind::Free, 5);
        m_rules.drawn(free);
        EXPECT_EQ(m_rules.outcomeFixedReel(), spin == 0 ? ZuverevRules::kWildReel : -1)
            << "the outcome control holds the reel on the round's first spin only";
        // The two accessors take turns: on spin 0 outcomeFixedReel() names the reel and
        // quietReel() is -1, on spins 1 and 2 it is the other way round.
        EXPECT_EQ(m_rules.quietReel(), spin == 0 ? -1 : ZuverevRules::kWildReel);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(free.grid.at({.x = row, .y = ZuverevRules::kWildReel}), SYMBOL_WILD);
        }
        // Copied before stopped() runs, so that the same positions can be compared with the stored
        // ones afterwards.
        const std::vector<MatrixPos> marked = m_rules.currentSpecialPos();
        ASSERT_THAT(marked, SizeIs(3));
        EXPECT_THAT(free.grid.holding({ZuverevRules::kSpecial}), UnorderedElementsAreArray(marked))
            << "the drawn grid's own are swapped away";
        for (const MatrixPos& cell : marked) {
            EXPECT_NE(cell.y, ZuverevRules::kWildReel);
        }
        m_rules.stopped(free);
        EXPECT_EQ(m_rules.getSpecialSymbolPosStore(), marked);
        for (const MatrixPos& cell : marked) {
            EXPECT_EQ(free.grid.at(cell), SYMBOL_WILD);
        }
        EXPECT_TRUE(free.effects.contains(ZuverevRules::kChangeToWild));
    }
}

TEST_F(ZuverevRulesTest, TheMarkedCountIsBoundedByTheOrdinaryCellsAndATableWithoutWeightsMarksNone) {
    m_level.vecRandomChangeBigPro = always(20);
    const Spin all = play({"S1234", "23B56", "01234"}, SpinKind::Free);
    const std::vector<MatrixPos> marked = m_rules.getSpecialSymbolPosStore();
    // Twenty are asked for. The window has 15 cells, the wild reel takes 3, and the S and the B
    // lie outside that reel, so 12 - 2 = 10 can be marked.
    EXPECT_THAT(marked, SizeIs(12 - 2)) << "every cell but the wild reel, the scatter and the bonus";
    std::set<std::pair<int, int>> distinct;
    for (const MatrixPos& cell : marked) {
        distinct.emplace(cell.x, cell.y);
    }
    EXPECT_THAT(distinct, SizeIs(marked.size()));
    EXPECT_EQ(all.grid.holding({SYMBOL_SCATTER, SYMBOL_BONUS}).size(), 2U);

    // One row has a first number and no weights behind it, the other only zeros. The ten cells
    // stored by the spin before must be gone as well.
    for (const std::vector<int>& row : {std::vector<int>{5}, std::vector<int>{0, 0, 0}}) {
        m_level.vecRandomChangeBigPro = row;
        const Spin none = play({"01234", "23456", "01234"}, SpinKind::Free);
        EXPECT_THAT(m_rules.getSpecialSymbolPosStore(), IsEmpty());
        EXPECT_EQ(none.grid.holding({SYMBOL_WILD}).size(), 3U) << "the fifth reel only";
    }
}

} // namespace
