// RuvUdaz's rules as plain functions of a spin that the test writes: the fire and ice periods of the outer
// columns, and the free spins' held column.

#include "themes/retired/ruvudaz/RuvUdazRules.h"

#include "tests/themes/retired/RetiredRulesTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Feeds pictures of six reels to one rules object, spin after spin, and checks both the grid that
// comes back and the state that the rules carry on. GoogleTest builds a new fixture for each test,
// so a period or a held column lasts within its test alone, where the order of the spins matters.
// Chances are pinned through the level's weights. Where the state between draw and stop counts, a
// test calls drawn and stopped itself in place of play().
class RuvUdazRulesTest : public RetiredRulesTest<RuvUdazRules> {
public:
    RuvUdazRulesTest() : RetiredRulesTest(26) {}

    // In a cell x is the row and y the reel. Row 0 is the last string of a picture, so a 3 in the
    // first string on reel 1 stands at {2, 1}.
    static void expectReel(const Spin& spin, int reel, TAG_SYMBOL_TYPE type) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(spin.grid.at({.x = row, .y = reel}), type) << "row " << row << " of reel " << reel;
        }
    }
};

TEST_F(RuvUdazRulesTest, AFullFirstReelBurnsForThreeSpinsTheFirstPaidTheOthersStartingByThemselves) {
    // The picture fills reel 0 with 0s and reel 5 with 1s, so both periods could start. A draw of
    // 1 keeps the fire column, a draw of 0 the ice column.
    m_level.vecRandomOneBoolTag = always(1);
    const Spin start = play({"0S7841", "0S7871", "0575S1"});
    EXPECT_TRUE(m_rules.getstcFirstCol().active);
    EXPECT_EQ(m_rules.getstcFirstCol().spinsLeft, 3);
    EXPECT_FALSE(m_rules.getstcLastCol().active) << "the ice column is broken; one period at a time";
    EXPECT_TRUE(start.grid.holding({SYMBOL_SCATTER}).empty())
        << "the spin that starts a period starts no free spins";
    expectReel(start, 0, SYMBOL_WILD);
    for (const MatrixPos& cell : m_rules.getstcFirstCol().cells) {
        EXPECT_NE(cell.y, 0);
        EXPECT_EQ(start.grid.at(cell), RuvUdazRules::kBurnt);
    }
    // The picture's 1s and 5s are SCORE_8 and SCORE_4. By the stop they are all gone, the 1s on
    // the broken last reel included.
    EXPECT_THAT(start.grid.holding({SYMBOL_SCORE_8, SYMBOL_SCORE_6, SYMBOL_SCORE_4}), IsEmpty());
    EXPECT_TRUE(start.effects.contains(RuvUdazRules::kBigSymbol));
    EXPECT_EQ(start.respins.left, 2);

    // The period's own spins: the first reel stays wild whatever it shows, a full ice column is broken, and
    // the count runs down to none.
    for (const int left : {2, 1}) {
        SCOPED_TRACE(left);
        const Spin next = play({"747782", "S37742", "727782"}, SpinKind::Reward);
        // This getter tells the count that the spin was played with: after the last respin it
        // still says 1, while currentFirstCol() below is already inactive.
        EXPECT_EQ(m_rules.getstcFirstCol().spinsLeft, left);
        EXPECT_THAT(m_rules.getstcFirstCol().cells, ElementsAre(MatrixPos{.x = 1, .y = 1}));
        EXPECT_EQ(next.grid.at({.x = 1, .y = 1}), RuvUdazRules::kBurnt);
        expectReel(next, 0, SYMBOL_WILD);
        EXPECT_TRUE(next.grid.holding({SYMBOL_SCATTER}).empty());
        EXPECT_EQ(next.respins.left, left - 1);
    }
    EXPECT_FALSE(m_rules.currentFirstCol().active);
    const Spin after = play({"7S5782", "S6374S", "123452"});
    EXPECT_FALSE(after.effects.contains(RuvUdazRules::kBigSymbol));
    EXPECT_EQ(after.grid.holding({SYMBOL_SCATTER}).size(), 3U);
}

TEST_F(RuvUdazRulesTest, AFullLastReelFreezesItsThreesWhichStayLockedAndAreNotReportedAgain) {
    const Spin start = play({"734561", "233461", "783461"});
    ASSERT_TRUE(m_rules.getstcLastCol().active);
    EXPECT_THAT(m_rules.getstcLastCol().cells,
                ElementsAre(MatrixPos{.x = 1, .y = 1}, MatrixPos{.x = 2, .y = 1}, MatrixPos{.x = 0, .y = 2},
                            MatrixPos{.x = 1, .y = 2}));
    expectReel(start, 5, SYMBOL_WILD);

    // Two 3s land here, at {2, 1} and {1, 4}. The first falls on a cell locked by the spin before,
    // so only the second is reported, and the locked cells grow from 4 to 5.
    const Spin next = play({"034578", "054831", "780542"}, SpinKind::Reward);
    EXPECT_EQ(m_rules.getstcLastCol().spinsLeft, 2);
    EXPECT_THAT(m_rules.getstcLastCol().cells, ElementsAre(MatrixPos{.x = 1, .y = 4}))
        << "only the newly frozen three; the earlier ones are locked";
    for (const MatrixPos& cell : m_rules.lockedSixCells()) {
        EXPECT_EQ(next.grid.at(cell), RuvUdazRules::kFrozen);
    }
    EXPECT_EQ(m_rules.lockedSixCells().size(), 5U);

    play({"045578", "054872", "780542"}, SpinKind::Reward);
    EXPECT_FALSE(m_rules.currentLastCol().active);
    EXPECT_THAT(m_rules.lockedSixCells(), IsEmpty()) << "the period's end lets its cells go";
}

TEST_F(RuvUdazRulesTest, BothOuterColumnsFullKeepTheOneThatTheWeightsChoose) {
    for (const bool ice : {false, true}) {
        SCOPED_TRACE(ice);
        // Each pass needs its own rules object: a period started in the first pass would still be
        // running in the second.
        RuvUdazRules rules;
        m_level.vecRandomOneBoolTag = always(ice ? 0 : 1);
        Spin spin = spinOf({"045781", "054871", "078541"});
        rules.drawn(spin);
        EXPECT_NE(rules.currentFirstCol().active, ice);
        EXPECT_EQ(rules.currentLastCol().active, ice);
        EXPECT_EQ(spin.grid.holding({ice ? RuvUdazRules::kFire : RuvUdazRules::kIce}).size(), 2U)
            << "the other column gets one broken cell";
    }
}

TEST_F(RuvUdazRulesTest, AFreeSpinRoundHoldsItsDrawnColumnWildAndItsOuterColumnsBurnOrFreeze) {
    m_level.vecFsBigWildFullCol = always(2);
    const Spin middle = play({"012345", "S12345", "012345"}, SpinKind::Free);
    EXPECT_EQ(m_rules.getFreespinFixColStore(), 2);
    EXPECT_EQ(m_rules.outcomeFixedReel(), -1) << "only an outer column is the outcome control's";
    expectReel(middle, 2, SYMBOL_WILD);
    EXPECT_TRUE(middle.effects.contains(RuvUdazRules::kHeldColumn));
    EXPECT_FALSE(middle.effects.contains(RuvUdazRules::kBigSymbol));
    EXPECT_EQ(middle.grid.holding({SYMBOL_SCATTER}).size(), 1U) << "a free spin keeps its scatters";
    // Between the draw and the stop the held column shows kHeldShows; its wilds come only with the
    // stop.
    Spin drawn = spinOf({"012345", "012345", "012345"}, SpinKind::Free);
    m_rules.drawn(drawn);
    expectReel(drawn, 2, RuvUdazRules::kHeldShows);
    m_rules.stopped(drawn);
    play({"712345", "012345", "012345"});
    EXPECT_EQ(m_rules.fsFixCol(), -1);

    // A round that holds the last column freezes as an ice period does, and its end takes the frozen cells
    // with it: the next ice period starts with none of them.
    m_level.vecFsBigWildFullCol = always(5);
    play({"030000", "000000", "700000"}, SpinKind::Free);
    EXPECT_EQ(m_rules.outcomeFixedReel(), 5);
    EXPECT_THAT(m_rules.lockedSixCells(), ElementsAre(MatrixPos{.x = 2, .y = 1}));
    // The 0 drawn at {2, 1} gives way to the frozen cell as soon as drawn has run. The effect that
    // ends the round is added by hand before stopped, since it is the stop that lets the period
    // and its cells go.
    Spin last = spinOf({"000000", "000000", "000000"}, SpinKind::Free, 1);
    m_rules.drawn(last);
    EXPECT_EQ(last.grid.at({.x = 2, .y = 1}), RuvUdazRules::kFrozen);
    last.effects.add(EFFECT_FREE_SPIN_OVER);
    m_rules.stopped(last);
    EXPECT_FALSE(m_rules.getstcLastCol().active);
    EXPECT_THAT(m_rules.lockedSixCells(), IsEmpty());
    play({"454561", "454561", "454561"});
    EXPECT_TRUE(m_rules.getstcLastCol().active);
    // This picture has a 5 at {2, 1}, so kFrozen there could only be left over from the free
    // spins.
    const Spin period = play({"454565", "454565", "454565"}, SpinKind::Reward);
    EXPECT_NE(period.grid.at({.x = 2, .y = 1}), RuvUdazRules::kFrozen);
}

TEST_F(RuvUdazRulesTest, AColumnDrawnPastTheLastReelHoldsNone) {
    m_level.vecFsBigWildFullCol = always(6);
    const Spin past = play({"012345", "012345", "012345"}, SpinKind::Free);
    EXPECT_FALSE(m_rules.fsFixColChosen());
    EXPECT_TRUE(past.grid.holding({SYMBOL_WILD}).empty());
    EXPECT_TRUE(past.effects.contains(RuvUdazRules::kHeldColumn));
    // A draw that chose no column is made again on the next free spin, with no end of the round
    // between them: 0 now gives the first reel.
    m_level.vecFsBigWildFullCol = always(0);
    play({"112345", "112345", "112345"}, SpinKind::Free);
    EXPECT_EQ(m_rules.fsFixCol(), 0);
    EXPECT_EQ(m_rules.outcomeFixedReel(), 0);
}

} // namespace
