// VuvavorovUrura's rules on grids that the test writes: the planned cycle of line and no-win spins, the
// special lines' free spins and their cap, the forced big win as a line spin, the effects at the stop, and
// the coin offer for the free spins.

#include "themes/vuvavorovurura/VuvavorovUruraRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <limits>

using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::Ne;
using testing::SizeIs;

namespace {

constexpr TAG_SYMBOL_TYPE kSpecial = VuvavorovUruraRules::kSpecialSymbol;
const pictures::Picture kPlain = {"01234", "56781", "23456"};

class VuvavorovUruraRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    VuvavorovUruraRulesTest() : SpinFixture(11) {
        m_level.vecRandAddSpecSymbolNum = always(3);
        m_level.vecRandAddInvalidSpecSymbolNum = always(3);
    }

    /// Every spin of the cycle a line spin, or a no-win spin.
    void everySpin(bool lineSpins) {
        m_level.vecFreeSpinProb = lineSpins ? std::vector<int>{4, 4, 0} : std::vector<int>{4, 0, 4};
    }
    static int specials(const Spin& spin) { return static_cast<int>(spin.grid.holding({kSpecial}).size()); }
    static std::vector<LineInfoTag> specialLines(const Spin& spin) {
        std::vector<LineInfoTag> lines;
        for (const LineInfoTag& win : spin.wins) {
            if (win.symbolType == kSpecial) {
                lines.push_back(win);
            }
        }
        return lines;
    }

    VuvavorovUruraRules m_rules;
};

TEST_F(VuvavorovUruraRulesTest, ACycleHoldsItsLineAndNoWinSpinsOnceEach) {
    m_level.vecFreeSpinProb = {6, 2, 3};
    for (int cycle = 0; cycle < 3; ++cycle) {
        int lines = 0;
        int noWins = 0;
        for (int spin = 0; spin < 6; ++spin) {
            Spin drawn = spinOf(kPlain);
            m_rules.drawn(drawn);
            lines += m_rules.isOneFreespinSpin() ? 1 : 0;
            noWins += m_rules.isInValidFreespinSpin() ? 1 : 0;
            EXPECT_FALSE(m_rules.isOneFreespinSpin() && m_rules.isInValidFreespinSpin());
            EXPECT_EQ(m_rules.isHaveSpecLine(), m_rules.isOneFreespinSpin());
        }
        EXPECT_EQ(lines, 2);
        EXPECT_EQ(noWins, 3);
    }
}

// A new cycle draws its line spins from the pool of its spins, then its no-win spins from what is left; a
// line spin then draws its count, its pay line, and each further cell among those past the first reel.
TEST_F(VuvavorovUruraRulesTest, ALineSpinDrawsItsCycleCountLineAndCellsInTheirOrder) {
    m_level.vecFreeSpinProb = {3, 1, 1};
    m_level.vecRandAddSpecSymbolNum = always(4);
    constexpr std::uint32_t kUnused = 999;
    // Spin 0 of the cycle is the line spin and spin 2 (the second of 1, 2) the no-win spin; four specials:
    // three along the top row, and the seventh free cell, reel 3's top.
    m_random.script({0, 1, 0, 2, 6, kUnused});
    Spin spin = spinOf({"01234", "56781", "23456"});
    m_rules.drawn(spin);
    ASSERT_TRUE(m_rules.isOneFreespinSpin());
    EXPECT_EQ(m_random.scriptedLeft(), 1U) << "no draw more, and none fewer";
    EXPECT_EQ(
        m_rules.addedCells(),
        (std::vector<MatrixPos>{{.x = 2, .y = 0}, {.x = 2, .y = 1}, {.x = 2, .y = 2}, {.x = 2, .y = 3}}));
    EXPECT_EQ(m_rules.specLineFreespinNum(), VuvavorovUruraRules::kSpinsForFour);

    m_random.clearScript();
    Spin next = spinOf(kPlain);
    m_rules.drawn(next);
    EXPECT_FALSE(m_rules.isOneFreespinSpin() || m_rules.isInValidFreespinSpin()) << "spin 1 is plain";
    m_rules.drawn(next);
    EXPECT_TRUE(m_rules.isInValidFreespinSpin()) << "spin 2 wins no special line";
}

TEST_F(VuvavorovUruraRulesTest, ALineSpinOfThreeWinsASpecialLineFromTheFirstReelAndItsFreeSpins) {
    everySpin(true);
    for (const int count : {1, 2, 3, 5}) {
        m_level.vecRandAddSpecSymbolNum = always(count);
        Spin spin = spinOf(kPlain);
        m_rules.drawn(spin);
        const std::vector<MatrixPos>& added = m_rules.addedCells();
        ASSERT_THAT(added, SizeIs(count));
        for (int reel = 0; reel < std::min(count, 3); ++reel) {
            EXPECT_EQ(added[static_cast<std::size_t>(reel)].y, reel) << "along the line from the first reel";
            EXPECT_EQ(added[static_cast<std::size_t>(reel)].x, added.front().x);
        }
        EXPECT_EQ(specials(spin), count);
        EXPECT_EQ(m_rules.isHaveSpecLine(), count >= 3) << count;
        if (count >= 3) {
            EXPECT_GE(m_rules.specLineFreespinNum(), VuvavorovUruraRules::kSpinsForThree);
            EXPECT_EQ(spin.freeSpins.awarded, m_rules.specLineFreespinNum());
            EXPECT_THAT(m_rules.getInLineSpecSymbolPos(), SizeIs(specialLines(spin).front().matchCount));
        } else {
            EXPECT_EQ(m_rules.specLineFreespinNum(), 0);
            EXPECT_THAT(m_rules.getInLineSpecSymbolPos(), IsEmpty());
        }
        m_rules.stopped(spin);
        EXPECT_EQ(spin.effects.contains(VuvavorovUruraRules::kSpecialLine), count >= 3);
    }
}

TEST_F(VuvavorovUruraRulesTest, ANoWinSpinNeverEndsWithASpecialLine) {
    everySpin(false);
    for (int spin = 0; spin < 40; ++spin) {
        SymbolGrid grid = pictures::gridOf(kPlain);
        // A special line of four drawn on the middle row, which the spin must break up.
        for (int reel = 0; reel < 4; ++reel) {
            grid.put({.x = 1, .y = reel}, kSpecial);
        }
        Spin drawn = spinOf(kPlain);
        drawn.grid = grid;
        drawn.evaluateLines();
        m_rules.drawn(drawn);
        EXPECT_THAT(specialLines(drawn), IsEmpty());
        EXPECT_FALSE(m_rules.isHaveSpecLine());
        EXPECT_EQ(drawn.freeSpins.awarded, 0);
        m_rules.stopped(drawn);
        EXPECT_FALSE(drawn.effects.contains(VuvavorovUruraRules::kSpecialLine));
    }
}

TEST_F(VuvavorovUruraRulesTest, AnOwedBigWinIsALineSpinOfSevenOrEightSpecialSymbolsWhenNoRewardSpinsRun) {
    everySpin(false);
    Spin held = spinOf(kPlain);
    held.bigWinOwed = true;
    m_rules.setRewardSpinsRun(true);
    m_rules.drawn(held);
    EXPECT_TRUE(held.bigWinOwed) << "reward spins hold it back";

    m_rules.setRewardSpinsRun(false);
    for (int spin = 0; spin < 8; ++spin) {
        Spin owed = spinOf({"01234", "56781", "2345" + std::string(1, '6')});
        owed.grid.put({.x = 2, .y = 3}, kSpecial);
        owed.bigWinOwed = true;
        m_rules.drawn(owed);
        EXPECT_FALSE(owed.bigWinOwed);
        EXPECT_TRUE(m_rules.isOneFreespinSpin());
        EXPECT_FALSE(m_rules.isInValidFreespinSpin());
        const std::vector<MatrixPos>& added = m_rules.addedCells();
        ASSERT_GE(added.size(), 7U);
        ASSERT_LE(added.size(), 8U);
        const std::vector<MatrixPos> past(added.begin() + 3, added.end());
        EXPECT_THAT(past, Each(Field(&MatrixPos::y, Ne(0)))) << "the extra ones stay off the first reel";
        EXPECT_EQ(specials(owed), static_cast<int>(added.size()) + 1)
            << "none over the special already there";
        EXPECT_TRUE(m_rules.isHaveSpecLine());
    }
}

TEST_F(VuvavorovUruraRulesTest, TwoLinesOfFiveAwardThirtyAndTheRoundIsCappedAtNineHundred) {
    everySpin(false);
    m_level.vecFreeSpinProb = {4, 0, 0};
    for (const auto& [left, awarded] : {std::pair{0, 30}, std::pair{890, 10}}) {
        Spin spin = spinOf(kPlain, left > 0 ? SpinKind::Free : SpinKind::Paid, left);
        for (int reel = 0; reel < 5; ++reel) {
            spin.grid.put({.x = 0, .y = reel}, kSpecial);
            spin.grid.put({.x = 2, .y = reel}, kSpecial);
        }
        const int before = m_rules.specLineFreespinTotal();
        m_rules.drawn(spin);
        EXPECT_EQ(m_rules.specLineFreespinNum(), awarded);
        EXPECT_EQ(spin.freeSpins.awarded, awarded);
        EXPECT_EQ(m_rules.specLineFreespinTotal(), before + awarded);
        EXPECT_THAT(m_rules.getInLineSpecSymbolPos(), SizeIs(10));
    }
}

// A damaged row could ask for a cycle whose every spin takes memory: a cycle longer than any table plans is
// ignored, as a row of another length is, and the last cycle's plan goes on. The awards' total stays at the
// top of its range.
TEST_F(VuvavorovUruraRulesTest, ADamagedCycleIsIgnoredAndTheAwardsTotalStaysWithinItsRange) {
    everySpin(true);
    for (int spin = 0; spin < 8; ++spin) {
        Spin drawn = spinOf(kPlain);
        m_rules.drawn(drawn);
        EXPECT_TRUE(m_rules.isOneFreespinSpin()) << spin;
        m_level.vecFreeSpinProb = {std::numeric_limits<int>::max(), 0, 0};
    }
    m_rules.setSpecLineFreespinTotal(std::numeric_limits<int>::max() - 1);
    Spin award = spinOf(kPlain);
    m_rules.drawn(award);
    ASSERT_GT(m_rules.specLineFreespinNum(), 1);
    EXPECT_EQ(m_rules.specLineFreespinTotal(), std::numeric_limits<int>::max());
}

TEST_F(VuvavorovUruraRulesTest, ASpecialLineOnTheLastFreeSpinKeepsTheRoundGoing) {
    everySpin(true);
    Spin last = spinOf(kPlain, SpinKind::Free, 1);
    m_rules.drawn(last);
    last.effects.add(EFFECT_FREE_SPIN_OVER);
    m_rules.stopped(last);
    EXPECT_TRUE(last.effects.contains(VuvavorovUruraRules::kSpecialLineInFreeSpins));
    EXPECT_FALSE(last.effects.contains(VuvavorovUruraRules::kSpecialLine));
    EXPECT_FALSE(last.effects.contains(EFFECT_FREE_SPIN_OVER));

    m_level.vecFreeSpinProb = {4, 0, 0};
    VuvavorovUruraRules plainRules;
    Spin plain = spinOf(kPlain, SpinKind::Free, 1);
    plainRules.drawn(plain);
    plain.effects.add(EFFECT_FREE_SPIN_OVER);
    plainRules.stopped(plain);
    EXPECT_TRUE(plain.effects.contains(EFFECT_FREE_SPIN_OVER)) << "without a special line the round ends";
}

TEST_F(VuvavorovUruraRulesTest, TheOfferForTwentySpinsAtAHundredThousandIsOneOfThree) {
    for (const auto& [draw, offer] :
         {std::pair{5U, 1'035'000}, std::pair{20U, 1'840'000}, std::pair{70U, 3'450'000}}) {
        m_random.script({draw});
        EXPECT_EQ(m_rules.adjustRewardCoinPro(m_random, 20, 100'000), offer);
        EXPECT_EQ(m_rules.covertRewardCoin(), offer);
    }
}

} // namespace
