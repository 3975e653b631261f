// The column that a round of free spins holds: chosen once a round, kept, let go after it, and never one
// outside the window.

#include "themes/common/HeldColumnRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gtest/gtest.h>

using namespace rulekit;

namespace {

class HeldColumnRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    HeldColumnRulesTest() : SpinFixture(7) {}

    /// Updates the column for a spin of the window drawn from the row, and gives the spin's grid covered.
    SymbolGrid next(SpinKind kind, const std::vector<int>& row) {
        Spin spin = spinOf({"01234", "56780", "12345"}, kind);
        m_held.updateFromRow(spin, row);
        m_held.cover(spin.grid, SYMBOL_WILD);
        return spin.grid;
    }

    HeldColumn m_held;
};

TEST_F(HeldColumnRulesTest, ARoundChoosesItsColumnOnceAndTheOutcomeControlHoldsItOnThatSpinOnly) {
    const SymbolGrid first = next(SpinKind::Free, always(2));
    EXPECT_EQ(m_held.column(), 2);
    EXPECT_TRUE(m_held.chosenThisSpin());
    EXPECT_EQ(m_held.outcomeFixedReel(), 2);
    EXPECT_EQ(first.holding({SYMBOL_WILD}).size(), 3U);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(first.at({.x = row, .y = 2}), SYMBOL_WILD);
    }

    const SymbolGrid second = next(SpinKind::Free, always(4));
    EXPECT_EQ(m_held.column(), 2) << "the row is read once a round";
    EXPECT_FALSE(m_held.chosenThisSpin());
    EXPECT_EQ(m_held.outcomeFixedReel(), HeldColumn::kNone);
    EXPECT_EQ(second.at({.x = 1, .y = 2}), SYMBOL_WILD);

    const SymbolGrid base = next(SpinKind::Paid, always(4));
    EXPECT_FALSE(m_held.held());
    EXPECT_TRUE(base.holding({SYMBOL_WILD}).empty());
    next(SpinKind::Free, always(4));
    EXPECT_EQ(m_held.column(), 4) << "the next round chooses again";
}

TEST_F(HeldColumnRulesTest, AColumnOutsideTheWindowHoldsNoneAndTheNextFreeSpinChoosesAgain) {
    for (const std::vector<int>& row : {always(5), always(9)}) {
        const SymbolGrid grid = next(SpinKind::Free, row);
        EXPECT_FALSE(m_held.held());
        EXPECT_EQ(m_held.outcomeFixedReel(), HeldColumn::kNone);
        EXPECT_TRUE(grid.holding({SYMBOL_WILD}).empty());
    }
    Spin spin = spinOf({"01234", "56780", "12345"}, SpinKind::Free);
    m_held.update(spin, [] { return -3; });
    EXPECT_FALSE(m_held.held());
    next(SpinKind::Free, always(0));
    EXPECT_EQ(m_held.column(), 0);
    EXPECT_TRUE(m_held.chosenThisSpin());
}

} // namespace
