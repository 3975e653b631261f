// WoolBall's rules on grids that the test writes: the wool balls of a free spin, their division into fixed
// wilds, the doubling of a fixed wild that wins, and the forced big win over five free spins.

#include "themes/woolball/WoolBallRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using pictures::pictureOf;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

namespace {

bool contains(const std::vector<MatrixPos>& cells, const MatrixPos& cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

class WoolBallRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    WoolBallRulesTest() : SpinFixture(21) {}
    Spin play(const pictures::Picture& picture, SpinKind kind = SpinKind::Free) {
        return playOf(m_rules, picture, kind);
    }

    WoolBallRules m_rules;
};

TEST_F(WoolBallRulesTest, OutsideFreeSpinsNothingChanges) {
    m_level.vecRandChangeToWildProb = always(3);
    const Spin spin = play({"12345", "23456", "34567"}, SpinKind::Paid);
    EXPECT_THAT(pictureOf(spin.grid), testing::ElementsAre("12345", "23456", "34567"));
    EXPECT_TRUE(spin.effects.empty());
    EXPECT_THAT(m_rules.fixedWilds(), IsEmpty());
}

TEST_F(WoolBallRulesTest, BallsThatWinNothingDivideIntoTwiceAsManyFixedWildsForTheNextSpin) {
    m_level.vecRandChangeToWildProb = always(2);
    const Spin first = play({"12345", "23456", "34567"});
    ASSERT_THAT(first.grid.holding({SYMBOL_WILD}), SizeIs(2));
    EXPECT_TRUE(first.effects.contains(WoolBallRules::kDivide));
    // Each ball that did not win sent two copies to cells that were neither wild nor scatter.
    const std::vector<MatrixPos> balls = m_rules.shown().balls;
    const std::vector<MatrixPos> targets = m_rules.shown().targets;
    EXPECT_EQ(targets.size(), 2 * balls.size());
    for (const MatrixPos& target : targets) {
        EXPECT_NE(first.grid.at(target), SYMBOL_WILD) << "a copy lands beside the balls";
    }
    EXPECT_THAT(m_rules.shown().fixedWilds, UnorderedElementsAreArray(targets));

    // The next free spin shows the fixed wilds in the copies' cells, whatever was drawn there.
    m_level.vecRandChangeToWildProb = always(0);
    const Spin second = play({"SSSSS", "SSSSS", "SSSSS"});
    for (const MatrixPos& target : targets) {
        EXPECT_EQ(second.grid.at(target), SYMBOL_WILD);
    }
    EXPECT_THAT(m_rules.shown().targets, IsEmpty()) << "no ball, no division";
}

TEST_F(WoolBallRulesTest, MoreBallsThanCandidatesTurnEveryCandidateAndFindNoTarget) {
    m_level.vecRandChangeToWildProb = always(9);
    const Spin spin = play({"SSWSS", "S1S2S", "SSSSS"});
    EXPECT_THAT(pictureOf(spin.grid), testing::ElementsAre("SSWSS", "SWSWS", "SSSSS"));
    EXPECT_THAT(m_rules.shown().targets, IsEmpty());
}

TEST_F(WoolBallRulesTest, AWinningFixedWildDoublesItsLineForTheSpinAndLeavesTheFixedSet) {
    // One ball on the middle row's first candidate; it wins nothing and divides onto the other two.
    m_level.vecRandChangeToWildProb = always(1);
    m_random.script({0, 0});
    play({"SSSSS", "1S2S3", "SSSSS"});
    ASSERT_EQ(m_rules.shown().balls, (std::vector<MatrixPos>{{.x = 1, .y = 0}}));
    ASSERT_THAT(m_rules.fixedWilds(),
                UnorderedElementsAreArray(std::vector<MatrixPos>{{.x = 1, .y = 2}, {.x = 1, .y = 4}}));

    // Both fixed wilds stand on the middle line's five 4s: the line pays four times, and they leave.
    m_level.vecRandChangeToWildProb = always(0);
    const Spin next = play({"12312", "44444", "23123"});
    EXPECT_THAT(pictureOf(next.grid), testing::ElementsAre("12312", "44W4W", "23123"));
    ASSERT_THAT(next.wins, SizeIs(1));
    EXPECT_EQ(next.wins.front().lineMultiplier, 4);
    EXPECT_THAT(next.multipliedWilds, SizeIs(2));
    EXPECT_THAT(m_rules.fixedWilds(), IsEmpty());

    // The spin after has no fixed wild left, and nothing doubles.
    const Spin after = play({"12312", "44444", "23123"});
    EXPECT_FALSE(after.grid.shows(SYMBOL_WILD));
    EXPECT_THAT(after.multipliedWilds, IsEmpty());
    EXPECT_EQ(after.wins.front().lineMultiplier, 1);
}

TEST_F(WoolBallRulesTest, TheLastFreeSpinShowsNoDivisionAndAnEndedRoundForgetsTheFixedWilds) {
    m_level.vecRandChangeToWildProb = always(2);
    Spin last = spinOf({"12345", "23456", "34567"}, SpinKind::Free);
    // The count, then the two balls at the foot of the last reel, where they win nothing and so divide.
    m_random.script({0, 12, 12});
    m_rules.drawn(last);
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    EXPECT_EQ(last.grid.holding({SYMBOL_WILD}), (std::vector<MatrixPos>{{0, 4}, {1, 4}}));
    last.effects.add(EFFECT_FREE_SPIN_OVER);
    m_rules.stopped(last);
    EXPECT_THAT(m_rules.shown().balls, IsEmpty());
    EXPECT_THAT(m_rules.shown().targets, IsEmpty());
    EXPECT_THAT(m_rules.shown().fixedWilds, SizeIs(4)) << "two a ball";

    // The spin that starts the next round clears them.
    Spin trigger = spinOf({"S1234", "2S456", "34S67"});
    trigger.effects.add(EFFECT_FREE_SPIN);
    m_rules.drawn(trigger);
    EXPECT_THAT(m_rules.fixedWilds(), IsEmpty());
}

TEST_F(WoolBallRulesTest, AnOwedBigWinWritesOneBallAndItsTwoTargetsThenTheirWildsOverALowGrid) {
    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE(trial);
        WoolBallRules rules;
        m_level.vecRandChangeToWildProb = always(1);
        Spin spin = spinOf({"12345", "23456", "34567"}, SpinKind::Free);
        spin.bigWinOwed = true;
        rules.drawn(spin);
        EXPECT_FALSE(spin.bigWinOwed);
        EXPECT_EQ(rules.bigWinSteps(), 4);
        const std::vector<MatrixPos> wilds = spin.grid.holding({SYMBOL_WILD});
        ASSERT_THAT(wilds, SizeIs(1));
        EXPECT_GE(wilds.front().y, 3) << "the ball stands on reel 3 or 4";
        for (const MatrixPos& cell : rulekit::cellsOfReel(spin.grid, 0)) {
            EXPECT_THAT(spin.grid.at(cell), testing::AllOf(testing::Ge(3), testing::Le(5)));
        }
        for (const MatrixPos& cell : rulekit::cellsOfReel(spin.grid, 1)) {
            EXPECT_THAT(spin.grid.at(cell), testing::AllOf(testing::Ge(6), testing::Le(8)));
        }
        const MatrixPos second{.x = (wilds.front().x * 2 + wilds.front().y - 3) % 2 == 0 ? 0 : 2, .y = 1};
        EXPECT_EQ(rules.targets(), (std::vector<MatrixPos>{{.x = 1, .y = 2}, second}));
        rules.stopped(spin);

        m_level.vecRandChangeToWildProb = always(0);
        Spin next = spinOf({"SSSSS", "SSSSS", "SSSSS"}, SpinKind::Free);
        rules.drawn(next);
        EXPECT_EQ(rules.bigWinSteps(), 3);
        EXPECT_EQ(next.grid.at({.x = 1, .y = 0}), SYMBOL_SCORE_9);
        EXPECT_EQ(next.grid.at({.x = 0, .y = 0}), next.grid.at({.x = 2, .y = 0}));
        EXPECT_EQ(next.grid.at({.x = 1, .y = 2}), SYMBOL_WILD);
        EXPECT_EQ(next.grid.at(second), SYMBOL_WILD);
        EXPECT_FALSE(next.grid.shows(SYMBOL_SCATTER));

        // The last three steps leave the grid as drawn.
        for (int step = 3; step >= 1; --step) {
            Spin later = spinOf({"12345", "23456", "34567"}, SpinKind::Free);
            const SymbolGrid before = later.grid;
            WoolBallRules copy = rules;
            rules.drawn(later);
            EXPECT_EQ(rules.bigWinSteps(), step - 1);
            for (const MatrixPos& cell : later.grid.cells()) {
                if (!contains(copy.fixedWilds(), cell)) {
                    EXPECT_EQ(later.grid.at(cell), before.at(cell));
                }
            }
            rules.stopped(later);
        }
    }
}

TEST_F(WoolBallRulesTest, TheFirstForcedGridDrawsItsCellsReelByReelUpEachReelFromRowZero) {
    m_level.vecRandChangeToWildProb = always(-1);
    Spin spin = spinOf({"12345", "23456", "34567"}, SpinKind::Free);
    spin.bigWinOwed = true;
    // The first draw, then the ball's cell (row 0 of reel 3); then reel 0's low pictures, reel 1's high ones
    // and the other reels' own, each reel's from row 0 up, the ball's cell drawing nothing.
    m_random.script({0, 0, 0, 1, 2, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7});
    m_rules.drawn(spin);
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    EXPECT_EQ(pictureOf(spin.grid), (pictures::Picture{"56358", "47247", "381W6"}));
}

TEST_F(WoolBallRulesTest, HowManyBallsAFreeSpinDropsIsDrawnBelowTheRowsDeclaredTotal) {
    // The row weighs one ball once in a million: a draw below that total almost always passes the weight,
    // which drops none, where a draw over the weights alone would drop one every time.
    m_level.vecRandChangeToWildProb = {1'000'000, 0, 1};
    std::size_t wilds = 0;
    for (int round = 0; round < 20; ++round) {
        wilds += play({"12345", "23456", "34567"}).grid.holding({SYMBOL_WILD}).size();
    }
    EXPECT_EQ(wilds, 0U);
}

} // namespace
