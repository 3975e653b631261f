// DoruZodorUdi's rules on grids that the test writes: the multipliers of the wilds on winning lines, the big
// wild column of free spins and its multiplier from the 7, 8 and 9 on the grid, and the forced big win.

#include "themes/doruzodorudi/DoruZodorUdiRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int W = SYMBOL_WILD;

class DoruZodorUdiRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    DoruZodorUdiRulesTest() : SpinFixture(5) {}

    static int multiplierOf(const Spin& spin, int line) {
        const auto win = std::ranges::find(spin.wins, line, &LineInfoTag::lineIndex);
        return win == spin.wins.end() ? 0 : win->lineMultiplier;
    }

    DoruZodorUdiRules m_rules;
};

TEST_F(DoruZodorUdiRulesTest, OnlyTheWildsOnWinningLinesGetTheirDrawnMultiplier) {
    // The top row wins through its wild; the bottom row's wild stands on no win.
    for (const auto& [index, multiplier] : {std::pair{3, 3}, {2, 2}, {0, 1}}) {
        m_level.vecRandomOneSymbolRase = always(index);
        Spin spin = spinOf({"0W045", "34567", "345W7"});
        m_rules.drawn(spin);
        EXPECT_EQ(m_rules.fixCol(), -1) << "no big wild column outside free spins";
        EXPECT_THAT(spin.multipliedWilds,
                    ElementsAre(structChangeMultiWild{.row = 2, .reel = 1, .symbolMulti = multiplier}))
            << "a drawn 0 would pay nothing: it multiplies by 1";
        m_rules.stopped(spin);
        EXPECT_EQ(multiplierOf(spin, 2), multiplier) << "the stop prices the line with it";
        EXPECT_THAT(m_rules.getvecWildPosStore(), ElementsAre(MatrixPos{.x = 2, .y = 1}));
        EXPECT_THAT(m_rules.getvecIMultyStore(), ElementsAre(multiplier));
        EXPECT_EQ(m_rules.getFixColStore(), -1);
        EXPECT_EQ(m_rules.getMultyStore(), 1);
        EXPECT_TRUE(spin.effects.contains(DoruZodorUdiRules::kSmallWilds));
        EXPECT_FALSE(spin.effects.contains(DoruZodorUdiRules::kBigWild));
    }
    Spin losing = spinOf({"34567", "45678", "3W567"});
    drawAndStop(m_rules, losing);
    EXPECT_THAT(m_rules.getvecWildPosStore(), IsEmpty());
    EXPECT_FALSE(losing.effects.contains(DoruZodorUdiRules::kSmallWilds));
}

TEST_F(DoruZodorUdiRulesTest, AFreeSpinFillsTheDrawnReelWildAndMultipliesItByTheKindsOfSevenEightAndNine) {
    m_level.vecFsBigWildFullCol = always(2);
    m_level.vecRandomOneSymbolRase = always(2);
    // Two kinds of 7, 8 and 9 (types 0 and 1); the wild on reel 4 is cleared first, for a pay symbol drawn
    // among the others, here a 4, which adds no kind.
    Spin spin = spinOf({"00345", "11345", "3456W"}, SpinKind::Free, 4);
    m_random.script({4});
    m_rules.drawn(spin);
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    EXPECT_EQ(spin.grid.at({0, 4}), 4);
    EXPECT_EQ(m_rules.fixCol(), 2);
    EXPECT_EQ(m_rules.multy(), 3);
    EXPECT_EQ(spin.grid.holding({W}), rulekit::cellsOfReel(spin.grid, 2)) << "only the column is wild";
    EXPECT_THAT(spin.multipliedWilds, SizeIs(3));
    EXPECT_TRUE(std::ranges::all_of(spin.multipliedWilds, [](const structChangeMultiWild& record) {
        return record.reel == 2 && record.symbolMulti == 3;
    }));
    m_rules.stopped(spin);
    EXPECT_EQ(multiplierOf(spin, 2), 3);
    EXPECT_EQ(multiplierOf(spin, 1), 3);
    EXPECT_EQ(m_rules.getFixColStore(), 2);
    EXPECT_EQ(m_rules.getMultyStore(), 3);
    EXPECT_THAT(m_rules.getvec789PosStore(), SizeIs(4));
    EXPECT_TRUE(spin.effects.contains(DoruZodorUdiRules::kBigWild));
    EXPECT_FALSE(spin.effects.contains(DoruZodorUdiRules::kSmallWilds))
        << "the column's wilds are no small wilds";
}

TEST_F(DoruZodorUdiRulesTest, AColumnOffTheWinningLinesOrWithoutSevenEightOrNineShowsNoBigWildEffect) {
    m_level.vecFsBigWildFullCol = always(4);
    // Reel 4 is wild, but no row reaches it: the 7-8-9 list empties.
    Spin offLines = spinOf({"34534", "00534", "45634"}, SpinKind::Free, 3);
    m_rules.drawn(offLines);
    EXPECT_EQ(m_rules.multy(), 2);
    m_rules.stopped(offLines);
    EXPECT_THAT(m_rules.getvec789PosStore(), IsEmpty());
    EXPECT_FALSE(offLines.effects.contains(DoruZodorUdiRules::kBigWild));

    Spin noKinds = spinOf({"33334", "44445", "55556"}, SpinKind::Free, 3);
    m_rules.drawn(noKinds);
    EXPECT_EQ(m_rules.multy(), 1);
    m_rules.stopped(noKinds);
    EXPECT_FALSE(noKinds.effects.contains(DoruZodorUdiRules::kBigWild));
}

TEST_F(DoruZodorUdiRulesTest, AColumnOnReelOneWithAllThreeKindsLosesOneOfThemAndMultipliesByThree) {
    m_level.vecFsBigWildFullCol = always(1);
    for (int trial = 0; trial < 10; ++trial) {
        Spin spin = spinOf({"00345", "11345", "22345"}, SpinKind::Free, 2);
        m_rules.drawn(spin);
        EXPECT_EQ(m_rules.multy(), 3);
        const int kinds = static_cast<int>(std::ranges::count_if(
            std::array{0, 1, 2}, [&](int type) { return !spin.grid.holding({type}).empty(); }));
        EXPECT_EQ(kinds, 2) << "one kind is taken off the whole grid";
    }
}

TEST_F(DoruZodorUdiRulesTest, TheGuaranteedLinesWildsStayInFreeSpins) {
    m_level.vecFsBigWildFullCol = always(4);
    m_rules.setWinLineWritten(true);
    Spin spin = spinOf({"0W045", "34567", "45678"}, SpinKind::Free, 3);
    m_rules.drawn(spin);
    EXPECT_EQ(spin.grid.at({.x = 2, .y = 1}), W);
    EXPECT_THAT(m_rules.getvecIMultyStore(), IsEmpty()) << "stored only at the stop";
    m_rules.stopped(spin);
    EXPECT_THAT(m_rules.getvecWildPosStore(), ElementsAre(MatrixPos{.x = 2, .y = 1}));
}

TEST_F(DoruZodorUdiRulesTest, AnOwedBigWinIsWrittenOnTheChosenFreeSpinWithTheColumnOnReelOne) {
    m_level.vecFsBigWildFullCol = always(4);
    Spin trigger = spinOf({"34567", "45678", "56781"});
    trigger.bigWinOwed = true;
    m_rules.drawn(trigger);
    EXPECT_FALSE(trigger.bigWinOwed);
    ASSERT_THAT(m_rules.bigWins().vecBigWinTimes(), SizeIs(1));
    const int chosen = m_rules.bigWins().vecBigWinTimes().front();
    for (int left = 5; left >= 1; --left) {
        Spin spin = spinOf({"SSSSS", "SSSSS", "SSSSS"}, SpinKind::Free, left);
        if (left == chosen) {
            // The write's draws: a 1 for the a cells and a 3 for the b, the second pattern (a a b R R /
            // b b b R R / a b a R R from the bottom row), and a 5 in each R cell. The first pattern pays on
            // the machine's bent lines, not along the rows of the fixture's.
            m_random.script({1, 1, 1, 4, 4, 4, 4, 4, 4});
        }
        m_rules.drawn(spin);
        if (left == chosen) {
            EXPECT_EQ(m_random.scriptedLeft(), 0U);
            EXPECT_EQ(m_rules.fixCol(), 1);
            EXPECT_EQ(pictures::pictureOf(spin.grid), (pictures::Picture{"1W155", "3W355", "1W355"}))
                << "the pattern covers the window, its second reel wild";
            EXPECT_EQ(m_rules.multy(), 2) << "the 8 of the a cells is the one kind of 7, 8 and 9";
            EXPECT_THAT(spin.wins,
                        ElementsAre(Field(&LineInfoTag::lineIndex, 1), Field(&LineInfoTag::lineIndex, 2)))
                << "the middle row's 3s and the top row's 1s pay through the column";
        } else {
            EXPECT_EQ(m_rules.fixCol(), 4);
        }
    }
    EXPECT_THAT(m_rules.bigWins().vecBigWinTimes(), IsEmpty());
}

} // namespace
