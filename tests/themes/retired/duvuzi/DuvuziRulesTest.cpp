// Duvuzi's rules as plain functions of a spin that the test writes: a bonus symbol's wilds that turn their
// reels into big wilds, and the free spins' held column and sevens.

#include "themes/retired/duvuzi/DuvuziRules.h"

#include "tests/themes/retired/RetiredRulesTest.h"

#include <gmock/gmock.h>

#include <set>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class DuvuziRulesTest : public RetiredRulesTest<DuvuziRules> {
public:
    DuvuziRulesTest() : RetiredRulesTest(31) {}
};

TEST_F(DuvuziRulesTest, ABonusPutsOneWildOnEachDrawnReelWithoutABonusAndThoseReelsTurnWhollyWild) {
    m_level.vecRandChangeToWildProb = always(9);
    for (int trial = 0; trial < 30; ++trial) {
        SCOPED_TRACE(trial);
        Spin spin = spinOf({"0W23B", "S5678", "S1B34"});
        m_rules.drawn(spin);
        const std::vector<MatrixPos> wilds = m_rules.getvecPosWild();
        ASSERT_THAT(wilds, SizeIs(3)) << "the two reels with a bonus get none";
        std::set<int> reels;
        for (const MatrixPos& cell : wilds) {
            reels.insert(cell.y);
            EXPECT_NE(cell.y, 2);
            EXPECT_NE(cell.y, 4);
        }
        EXPECT_THAT(reels, SizeIs(3));
        EXPECT_EQ(spin.grid.holding({SYMBOL_SCATTER}).size(), 2U) << "a wild never lands on a scatter";
        m_rules.stopped(spin);
        EXPECT_EQ(m_rules.getposBonus(), (MatrixPos{.x = 0, .y = 2})) << "the first bonus, reel by reel";
        for (const int reel : reels) {
            for (int row = 0; row < 3; ++row) {
                EXPECT_EQ(spin.grid.at({.x = row, .y = reel}), SYMBOL_WILD);
            }
        }
        EXPECT_TRUE(spin.effects.contains(DuvuziRules::kBigWilds));
    }

    // A spin that awards free spins keeps its scatters' reels too.
    const Spin award = play({"S1234", "56S7B", "1234S"}, SpinKind::Paid, 10);
    ASSERT_THAT(m_rules.getvecPosWildStore(), SizeIs(2));
    EXPECT_EQ(m_rules.getvecPosWildStore()[0].y, 1);
    EXPECT_EQ(m_rules.getvecPosWildStore()[1].y, 3);
    EXPECT_EQ(award.grid.holding({SYMBOL_SCATTER}).size(), 3U);

    // A reel of scatters gets no wild.
    play({"S123B", "S5678", "S1234"});
    EXPECT_THAT(m_rules.getvecPosWildStore(), SizeIs(3));
    for (const MatrixPos& cell : m_rules.getvecPosWildStore()) {
        EXPECT_NE(cell.y, 0);
    }

    // No reel left: no wild, no effect.
    const Spin stuck = play({"BBBBB", "01234", "56780"});
    EXPECT_THAT(m_rules.getvecPosWildStore(), IsEmpty());
    EXPECT_FALSE(stuck.effects.contains(DuvuziRules::kBigWilds));
}

TEST_F(DuvuziRulesTest, ARoundHoldsOneDrawnColumnWildAndEachFreeSpinsSevensTurnWild) {
    m_level.vecRandomChangeBigPro = always(3);
    m_level.vecRandomChangeSymbolProb = always(4);
    const Spin first = play({"2B222", "22S22", "01234"}, SpinKind::Free);
    EXPECT_EQ(m_rules.getFixCol(), 3);
    EXPECT_EQ(m_rules.outcomeFixedReel(), 3) << "the outcome control holds it on the first free spin";
    EXPECT_THAT(m_rules.getvecScore7(), SizeIs(4));
    for (const MatrixPos& cell : m_rules.getvecScore7()) {
        EXPECT_EQ(first.grid.at(cell), SYMBOL_WILD);
        EXPECT_NE(cell.y, 3);
    }
    EXPECT_EQ(first.grid.holding({SYMBOL_WILD}).size(), 3U + 4U);
    EXPECT_TRUE(first.effects.contains(DuvuziRules::kHeldColumn));

    // The column stays for the round, whatever the row says now; no bonus or other seven survives the draw.
    m_level.vecRandomChangeBigPro = always(0);
    m_level.vecRandomChangeSymbolProb = always(0);
    Spin second = spinOf({"2B222", "22S22", "01234"}, SpinKind::Free, 4);
    m_rules.drawn(second);
    EXPECT_EQ(m_rules.getFixCol(), 3);
    EXPECT_EQ(m_rules.outcomeFixedReel(), -1);
    EXPECT_TRUE(second.grid.holding({SYMBOL_BONUS, DuvuziRules::kSeven}).empty());
    EXPECT_EQ(second.grid.holding({SYMBOL_SCATTER}).size(), 1U);

    // Too few ordinary cells for the sevens drawn: as many as there are.
    m_level.vecRandomChangeSymbolProb = always(9);
    play({"SSS0S", "SSSS1", "SSSSS"}, SpinKind::Free);
    EXPECT_THAT(m_rules.getvecScore7(), SizeIs(1)) << "the held column took one of the two";

    // The base game lets the column go.
    play({"01234", "56780", "12345"});
    EXPECT_EQ(m_rules.getFixCol(), -1);
}

TEST_F(DuvuziRulesTest, AColumnDrawnPastTheLastReelHoldsNoneAndTheNextFreeSpinDrawsAgain) {
    m_level.vecRandomChangeBigPro = always(7);
    const Spin past = play({"01234", "56780", "12345"}, SpinKind::Free);
    EXPECT_EQ(m_rules.getFixCol(), -1);
    EXPECT_TRUE(past.grid.holding({SYMBOL_WILD}).empty());
    m_level.vecRandomChangeBigPro = always(1);
    play({"01234", "56780", "12345"}, SpinKind::Free);
    EXPECT_EQ(m_rules.getFixCol(), 1);
}

} // namespace
