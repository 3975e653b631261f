// Dragonfist's rules as plain functions of a spin that the test writes: the stacks of the best symbol, found
// and drawn, shown only when they win; the free spins' multiplied wilds; the forced big win.

#include "themes/dragonfist/DragonfistRules.h"

#include "tests/themes/common/RulesFixture.h"

#include <gmock/gmock.h>

using pictures::pictureOf;
using testing::SizeIs;

namespace {

class DragonfistRulesTest : public rulesfixture::RulesTest {
public:
    DragonfistRulesTest() : RulesTest(4, 7) {}

    DragonfistRules m_rules;
};

TEST_F(DragonfistRulesTest, StacksThatTheDrawMadeShowTallOnlyWhenTheyWin) {
    m_level.vecRandomChangeBigSymbolProb = always(0);
    Spin spin = spinOf({"51234", "02345", "00045", "00567"});
    drawAndStop(m_rules, spin);
    // Reel 0's four and reel 1's two win on the bottom lines; reel 2's single 0 is no stack.
    const std::vector<DragonfistRules::DragonfistChangeInfo>& stacks = m_rules.presentedStacks();
    ASSERT_THAT(stacks, SizeIs(2));
    EXPECT_EQ(stacks[0].start, (MatrixPos{0, 0}));
    EXPECT_EQ(stacks[0].count, 3);
    EXPECT_EQ(stacks[1].start, (MatrixPos{0, 1}));
    EXPECT_EQ(stacks[1].count, 2);
    EXPECT_TRUE(spin.effects.contains(DragonfistRules::kBigSymbols));

    // A stack on no winning line stays in the grid as single symbols.
    Spin losing = spinOf({"51234", "02345", "01245", "03567"});
    drawAndStop(m_rules, losing);
    EXPECT_TRUE(m_rules.presentedStacks().empty());
    EXPECT_EQ(pictureOf(losing.grid)[3], "03567");
    EXPECT_FALSE(losing.effects.contains(DragonfistRules::kBigSymbols));
}

// A spin draws how many stacks to add, then for each its place among those open, its length, its bottom row
// within the place, and a new symbol for each best symbol already there, from the bottom up.
TEST_F(DragonfistRulesTest, ADrawnStackTakesItsDrawsInTheirOrder) {
    m_level.vecRandomChangeBigSymbolProb = always(1);
    m_level.vecRandomBigSymbolLengthProb = always(2);
    constexpr std::uint32_t kUnused = 999;
    // Reel 0 holds a stack; of the places on reels 1 to 4 the third (reel 3) takes two rows from row 1, and
    // its top's lone 0 becomes a 5.
    m_random.script({0, 2, 0, 1, 4, kUnused});
    Spin spin = spinOf({"51204", "52345", "03145", "03567"});
    m_rules.drawn(spin);
    EXPECT_EQ(pictureOf(spin.grid), (pictures::Picture{"51254", "52305", "03105", "03567"}));
    EXPECT_EQ(m_random.scriptedLeft(), 1U) << "no draw more, and none fewer";
}

TEST_F(DragonfistRulesTest, ADrawnStackGoesOnAReelWithoutOneAndIsItsOnlyRunOfTheBestSymbol) {
    m_level.vecRandomChangeBigSymbolProb = always(1);
    m_level.vecRandomBigSymbolLengthProb = always(3);
    for (int trial = 0; trial < 30; ++trial) {
        DragonfistRules rules;
        Spin spin = spinOf({"01234", "52345", "03145", "03567"});
        rules.drawn(spin);
        int stackedReels = 0;
        for (int reel = 1; reel < 5; ++reel) {
            const std::vector<MatrixPos> cells = rulekit::cellsOfReel(spin.grid, reel);
            const auto zeros =
                std::ranges::count_if(cells, [&](const MatrixPos& cell) { return spin.grid.at(cell) == 0; });
            EXPECT_TRUE(zeros == 0 || zeros == 3) << pictureOf(spin.grid)[0];
            stackedReels += zeros == 3 ? 1 : 0;
        }
        EXPECT_EQ(stackedReels, 1) << "one stack drawn, and none on reel 0, which has its own";
        EXPECT_EQ(spin.grid.at({0, 0}), 0);
        EXPECT_EQ(spin.grid.at({1, 0}), 0);
    }
}

TEST_F(DragonfistRulesTest, AnAwardsScattersAreNeverCoveredByADrawnStack) {
    m_level.vecRandomChangeBigSymbolProb = always(4);
    m_level.vecRandomBigSymbolLengthProb = always(4);
    Spin spin = spinOf({"S1S4S", "12345", "23456", "34567"});
    ASSERT_GT(spin.freeSpins.awarded, 0);
    m_rules.drawn(spin);
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), SizeIs(3));
    EXPECT_GT(spin.freeSpins.awarded, 0);
}

TEST_F(DragonfistRulesTest, FreeSpinsMultiplyTheWildsOnWinningLines) {
    m_level.vecRandomChangeBigSymbolProb = always(0);
    for (const auto& [index, multiplier] : {std::pair{2, 4}, {0, 2}}) {
        m_level.vecRandomSymbolMulitip = always(index);
        Spin spin = spinOf({"W1234", "52345", "6W645", "66W67"}, SpinKind::Free);
        drawAndStop(m_rules, spin);
        // The wilds of the two bottom lines win; the one on the top line does not.
        const std::vector<DragonfistRules::DragonfistWildInfo>& wilds = m_rules.presentedWilds();
        ASSERT_THAT(wilds, SizeIs(2));
        for (const DragonfistRules::DragonfistWildInfo& wild : wilds) {
            EXPECT_NE(wild.cell.x, 3);
            EXPECT_EQ(wild.multiplier, multiplier) << "a drawn 0 still pays";
        }
        const auto bottom = std::ranges::find(spin.wins, 0, &LineInfoTag::lineIndex);
        ASSERT_NE(bottom, spin.wins.end());
        EXPECT_EQ(bottom->lineMultiplier, multiplier);
        EXPECT_TRUE(spin.effects.contains(DragonfistRules::kBigSymbols));
    }
}

TEST_F(DragonfistRulesTest, AnOwedBigWinIsWrittenOnTheFreeSpinWithTheCountChosen) {
    m_level.vecRandomChangeBigSymbolProb = always(0);
    Spin armed = spinOf({"01234", "12345", "23456", "34567"});
    armed.bigWinOwed = true;
    m_rules.drawn(armed);
    const int target = m_rules.bigWinTarget();
    EXPECT_THAT(target, testing::AllOf(testing::Ge(2), testing::Le(4)));
    EXPECT_TRUE(armed.bigWinOwed) << "owed until it is written";
    for (int left = 5; left >= 1; --left) {
        Spin spin = spinOf({"81234", "82345", "83456", "84567"}, SpinKind::Free);
        spin.bigWinOwed = left >= target;
        spin.freeSpins.left = left;
        m_rules.drawn(spin);
        const bool written = spin.grid.at({0, 1}) == SYMBOL_SCORE_9;
        EXPECT_EQ(written, left == target) << left;
        if (left == target) {
            EXPECT_FALSE(spin.bigWinOwed);
        }
    }
    EXPECT_EQ(m_rules.bigWinTarget(), 0);
}

} // namespace
