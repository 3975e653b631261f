// Varozavo's rules as plain functions of a spin that the test writes: the tiger's run from a bonus symbol to
// the first reel, and the free spins' pair of top symbols whose two reels turn wild.

#include "themes/retired/varozavo/VarozavoRules.h"

#include "tests/themes/retired/RetiredRulesTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Checks two features that turn cells wild on a window of five reels and three rows. In the base
// game the cells follow from where the bonus symbols stand, so the picture alone decides the
// result. In free spins two weights decide: one whether a pair is placed, the other on which reel
// its left half stands. The pair is fixed by drawn and can be read from pairCells() before stopped
// covers it with wilds.
class VarozavoRulesTest : public RetiredRulesTest<VarozavoRules> {
public:
    VarozavoRulesTest() : RetiredRulesTest(29) {}
};

TEST_F(VarozavoRulesTest, TheTigerTurnsTheBonusCellAndEveryCellToItsLeftWild) {
    const Spin spin = play({"01234", "567B8", "12B45"});
    EXPECT_EQ(m_rules.getBonusPosStore(), (MatrixPos{.x = 0, .y = 2})) << "the first bonus, reel by reel";
    // The cells come in the order of the run, from the bonus leftwards: reels 2, 1, 0 of row 0. A
    // comparison that expects them reel by reel from the left would fail.
    EXPECT_THAT(m_rules.getChangeWildPosStore(),
                ElementsAre(MatrixPos{.x = 0, .y = 2}, MatrixPos{.x = 0, .y = 1}, MatrixPos{.x = 0, .y = 0}));
    for (int reel = 0; reel <= 2; ++reel) {
        EXPECT_EQ(spin.grid.at({.x = 0, .y = reel}), SYMBOL_WILD);
    }
    EXPECT_EQ(spin.grid.at({.x = 1, .y = 3}), SYMBOL_BONUS) << "only the first bonus counts";
    EXPECT_TRUE(spin.effects.contains(VarozavoRules::kTigerRun));

    // A bonus on the first reel turns only its own cell.
    play({"B1234", "56708", "12345"});
    EXPECT_THAT(m_rules.getChangeWildPosStore(), ElementsAre(MatrixPos{.x = 2, .y = 0}));

    // A spin that awards free spins keeps no bonus symbol and runs no tiger.
    const Spin award = play({"S1B34", "5S7B8", "12S45"}, SpinKind::Paid, 10);
    EXPECT_TRUE(award.grid.holding({SYMBOL_BONUS}).empty());
    EXPECT_THAT(m_rules.getChangeWildPosStore(), IsEmpty());
    EXPECT_FALSE(award.effects.contains(VarozavoRules::kTigerRun));
}

TEST_F(VarozavoRulesTest, FreeSpinsBreakEveryPairOfTopSymbolsButThePlacedOneWhoseTwoReelsTurnWild) {
    // No pair placed: each top symbol beside the next one goes, once, whichever side that stands.
    m_level.vecRandomOneBoolTag = always(0);
    // Three 0s stand in this picture. The one at {2, 1} has a 1 on both sides and the one at {1,
    // 3} has a 1 on its right, so both are replaced. The one at {0, 0} has a 3 beside it and
    // stays.
    const Spin broken = play({"10123", "45601", "03B45"}, SpinKind::Free);
    EXPECT_TRUE(broken.grid.holding({SYMBOL_BONUS}).empty()) << "free spins keep no bonus symbol";
    for (const MatrixPos& cell : {MatrixPos{.x = 2, .y = 1}, MatrixPos{.x = 1, .y = 3}}) {
        // The symbol types count upwards as their worth falls, so this range runs from SCORE_7 to
        // SCORE_1. It shuts out SCORE_9 and SCORE_8, either of which could make a new pair.
        EXPECT_GE(broken.grid.at(cell), SYMBOL_SCORE_7);
        EXPECT_LE(broken.grid.at(cell), SYMBOL_SCORE_1);
    }
    EXPECT_EQ(broken.grid.at({.x = 0, .y = 0}), SYMBOL_SCORE_9) << "no next symbol beside it";
    EXPECT_THAT(m_rules.getSymbol9PosStore(), IsEmpty());

    m_level.vecRandomOneBoolTag = always(1);
    m_level.vecSymbolShowCol = always(2);
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        // Reel 2 shows scatters on rows 2 and 1, which leaves row 0 as the only place for the
        // pair's left half. The right half goes on the same row of reel 3.
        Spin spin = spinOf({"22S22", "33S44", "55566"}, SpinKind::Free, 5);
        m_rules.drawn(spin);
        const std::vector<MatrixPos> pair = m_rules.pairCells();
        ASSERT_THAT(pair, SizeIs(2));
        EXPECT_EQ(pair[0].x, 0) << "the rows under a scatter are passed over";
        EXPECT_EQ(pair[0].y, 2);
        EXPECT_EQ(pair[1], (MatrixPos{.x = 0, .y = 3}));
        // Which half holds the top symbol is left to chance, so the test reads it from the grid
        // now: after the stop both cells are wild and only getfreespinType() still tells.
        const bool topLeft = spin.grid.at(pair[0]) == SYMBOL_SCORE_9;
        EXPECT_EQ(spin.grid.at(pair[1]), topLeft ? SYMBOL_SCORE_8 : SYMBOL_SCORE_9);
        m_rules.stopped(spin);
        EXPECT_EQ(m_rules.getfreespinType(), topLeft ? TIGER_PAIR_TOP_LEFT : TIGER_PAIR_TOP_RIGHT);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(spin.grid.at({.x = row, .y = 2}), SYMBOL_WILD) << "its scatter too";
            EXPECT_EQ(spin.grid.at({.x = row, .y = 3}), SYMBOL_WILD);
        }
        EXPECT_TRUE(spin.effects.contains(VarozavoRules::kBigWildPair));
    }
}

TEST_F(VarozavoRulesTest, NoPairWhereItCannotStand) {
    m_level.vecRandomOneBoolTag = always(1);
    struct Case {
        const char* what;
        int reel;
        pictures::Picture grid;
        int awarded;
    };
    // In the last case row 2 has no scatter on reels 1 and 2, so a pair would fit there and only
    // the award of 10 spins keeps it away.
    for (const Case& test : std::vector<Case>{
             {"the last reel has none to its right", 4, {"22222", "33344", "55566"}, 0},
             {"a reel past the last", 7, {"22222", "33344", "55566"}, 0},
             {"every row under a scatter", 1, {"2S222", "3S344", "5S566"}, 0},
             {"a spin that awards more free spins", 1, {"S2222", "3S344", "55S66"}, 10},
         }) {
        SCOPED_TRACE(test.what);
        m_level.vecSymbolShowCol = always(test.reel);
        const Spin spin = play(test.grid, SpinKind::Free, test.awarded);
        EXPECT_THAT(m_rules.getSymbol9PosStore(), IsEmpty());
        EXPECT_FALSE(spin.effects.contains(VarozavoRules::kBigWildPair));
        EXPECT_TRUE(spin.grid.holding({SYMBOL_WILD}).empty());
    }
}

} // namespace
