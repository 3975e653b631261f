// Reriredu's rules on grids that the test writes: the fixed reel wild in every free spin, covered scatters
// moved onto a line that wins nothing, the candidate choice, the vote rounds and the election, the backed
// candidate's overtaking votes, and the owed big win written around its symbol.

#include "themes/reriredu/RerireduRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using pictures::pictureOf;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr int kFixedReel = 2;

class RerireduRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    RerireduRulesTest() : SpinFixture(21) { m_rules.setFixedReel(kFixedReel); }

    /// A free spin with `left` free spins to play, after the player chose.
    Spin freeSpin(const pictures::Picture& picture, int left, bool borskBacked = false) {
        m_rules.setRound({.borskBacked = borskBacked, .choiceMade = true});
        return spinOf(picture, SpinKind::Free, left);
    }

    RerireduRules m_rules;
};

TEST_F(RerireduRulesTest, AFreeSpinHoldsTheFixedReelWildAndQueuesOnlyItsVoteRound) {
    Spin spin = freeSpin({"23456", "34567", "45678"}, 5);
    m_rules.drawn(spin);
    for (const std::string& row : pictureOf(spin.grid)) {
        EXPECT_EQ(row[kFixedReel], 'W');
    }
    EXPECT_THAT(m_rules.throwPosVec(), SizeIs(12)) << "every cell of the other reels";
    EXPECT_THAT(m_rules.throwPosVec(), Each(testing::Field(&MatrixPos::y, Not(kFixedReel))));
    EXPECT_THAT(m_rules.voteCells(), IsEmpty());

    m_rules.stopped(spin);
    EXPECT_TRUE(spin.effects.contains(RerireduRules::kVoteRound));
    EXPECT_FALSE(spin.effects.contains(RerireduRules::kElection));
    EXPECT_FALSE(spin.effects.contains(RerireduRules::kCandidateChoice));
}

TEST_F(RerireduRulesTest, ScattersTheFixedReelWouldCoverMoveOntoALineThatWinsNothing) {
    // The top row pays, and so do the scatters of the middle row, one of them on the fixed reel.
    Spin spin = freeSpin({"00000", "SSS67", "45678"}, 5);
    ASSERT_GT(spin.freeSpins.awarded, 0);
    m_rules.drawn(spin);
    const std::vector<MatrixPos> scatters = spin.grid.holding({SYMBOL_SCATTER});
    ASSERT_THAT(scatters, SizeIs(3)) << "as many as there were";
    for (const MatrixPos& cell : scatters) {
        EXPECT_NE(cell.y, kFixedReel);
        EXPECT_EQ(cell.x, 0) << "all on the bottom row, the one line that won nothing";
    }
    for (const MatrixPos& cell : scatters) {
        EXPECT_THAT(m_rules.throwPosVec(), Not(Contains(cell))) << "no vote lands on a scatter";
    }
}

TEST_F(RerireduRulesTest, TheAwardingBaseSpinAsksForTheChoiceAndWritesNoWilds) {
    m_rules.setRound({});
    Spin spin = spinOf({"23456", "SSS67", "45678"});
    ASSERT_GT(spin.freeSpins.awarded, 0);
    const SymbolGrid drawn = spin.grid;
    drawAndStop(m_rules, spin);
    EXPECT_EQ(spin.grid, drawn);
    EXPECT_TRUE(spin.effects.contains(RerireduRules::kCandidateChoice));
    EXPECT_FALSE(spin.effects.contains(RerireduRules::kVoteRound));
}

TEST_F(RerireduRulesTest, TheLastFreeSpinHoldsTheElectionBeforeTheRoundEnds) {
    Spin spin = freeSpin({"23456", "34567", "45678"}, 1);
    spin.effects.add(EFFECT_FREE_SPIN_OVER);
    spin.effects.add(EFFECT_LEVELUP);
    drawAndStop(m_rules, spin);
    for (const auto effect :
         {RerireduRules::kVoteRound, RerireduRules::kElection, EFFECT_FREE_SPIN_OVER, EFFECT_LEVELUP}) {
        EXPECT_TRUE(spin.effects.contains(effect)) << effect;
    }
}

TEST_F(RerireduRulesTest, OnTheLastFreeSpinATrailingBackedCandidateMayOvertakeByOneVote) {
    struct Case {
        int quennel;
        int borsk;
        bool borskBacked;
        int added; // -1: may add, by the seven-in-ten draw
    };
    const Case cases[] = {
        {.quennel = 0, .borsk = 0, .borskBacked = true, .added = 0},  // a tie adds nothing
        {.quennel = 2, .borsk = 0, .borskBacked = false, .added = 0}, // the backed one leads
        {.quennel = 6, .borsk = 0, .borskBacked = true, .added = 0},  // seven votes are too many
        {.quennel = 2, .borsk = 0, .borskBacked = true, .added = -1},
        {.quennel = 0, .borsk = 4, .borskBacked = false, .added = -1},
    };
    for (const Case& c : cases) {
        int overtook = 0;
        for (int trial = 0; trial < 40; ++trial) {
            m_rules.setVoteCounts(c.quennel, c.borsk);
            Spin spin = freeSpin({"23456", "34567", "45678"}, 1, c.borskBacked);
            m_rules.drawn(spin);
            const std::size_t votes = m_rules.voteCells().size();
            if (c.added == 0) {
                ASSERT_EQ(votes, 0U) << c.quennel << ":" << c.borsk;
                continue;
            }
            if (votes == 0) {
                continue;
            }
            ++overtook;
            EXPECT_EQ(votes, static_cast<std::size_t>(std::abs(c.quennel - c.borsk) + 1));
            const TAG_SYMBOL_TYPE backed =
                c.borskBacked ? RerireduRules::kBorskVote : RerireduRules::kQuennelVote;
            for (const MatrixPos& cell : m_rules.voteCells()) {
                EXPECT_EQ(spin.grid.at(cell), backed);
                EXPECT_NE(cell.y, kFixedReel);
            }
            const int backedCount =
                c.borskBacked ? m_rules.getBorskVoteCount() : m_rules.getQuennelVoteCount();
            const int otherCount =
                c.borskBacked ? m_rules.getQuennelVoteCount() : m_rules.getBorskVoteCount();
            EXPECT_EQ(backedCount, otherCount + 1) << "one ahead";
        }
        if (c.added == -1) {
            EXPECT_GT(overtook, 15) << "seven times in ten";
            EXPECT_LT(overtook, 40);
        }
    }
}

TEST_F(RerireduRulesTest, NoVotesBeforeThePlayerChoseOrAfterTheRoundsGuaranteedLine) {
    for (const RerireduRules::Round round :
         {RerireduRules::Round{.borskBacked = true, .choiceMade = false},
          RerireduRules::Round{.borskBacked = true, .choiceMade = true, .guaranteedLineGiven = true}}) {
        m_rules.setVoteCounts(2, 0);
        m_rules.setRound(round);
        Spin spin = spinOf({"23456", "34567", "45678"}, SpinKind::Free, 1);
        m_rules.drawn(spin);
        EXPECT_THAT(m_rules.voteCells(), IsEmpty());
        EXPECT_EQ(m_rules.getBorskVoteCount(), 0);
    }
}

TEST_F(RerireduRulesTest, AnOwedBigWinIsWrittenOnceAroundTheBackedSymbolTwoToFourSpinsFromTheEnd) {
    // While the win is owed, every spin draws its free spin again; a round may end before one matches, and
    // the win waits for a later round.
    int written = 0;
    for (int round = 0; round < 20 && written == 0; ++round) {
        bool owed = true;
        for (int left = 9; left >= 1; --left) {
            Spin spin = freeSpin({"23456", "34567", "45678"}, left, true);
            spin.bigWinOwed = owed;
            m_rules.drawn(spin);
            if (owed && !spin.bigWinOwed) {
                ++written;
                EXPECT_GE(left, RerireduRules::kLatestBigWin);
                EXPECT_LE(left, RerireduRules::kEarliestBigWin);
                EXPECT_FALSE(m_rules.bigWinArmed());
                EXPECT_THAT(spin.wins, Not(IsEmpty()));
                // The grids' top three rows: one starts the top row with the backed symbol (Borsk's, 0)
                // twice, the other the two rows below it; the big wild's reel stays wild under the grid.
                const std::vector<std::string> rows = pictureOf(spin.grid);
                const bool a = rows[0].starts_with("00");
                const bool b = rows[1].starts_with("00") && rows[2].starts_with("00");
                EXPECT_TRUE(a || b) << rows[0] << "/" << rows[1] << "/" << rows[2];
                for (const std::string& row : rows) {
                    EXPECT_EQ(row[kFixedReel], 'W');
                }
            } else if (!owed) {
                EXPECT_THAT(pictureOf(spin.grid)[2], testing::StartsWith("45")) << "written once";
            }
            owed = spin.bigWinOwed;
        }
    }
    EXPECT_EQ(written, 1);
}

TEST_F(RerireduRulesTest, AnArmedBigWinIsDroppedInTheBaseGameAndThreeBonusSymbolsHoldNothing) {
    Spin owed = freeSpin({"23456", "34567", "45678"}, 9);
    owed.bigWinOwed = true;
    m_rules.drawn(owed);
    ASSERT_TRUE(m_rules.bigWinArmed());
    m_rules.setRound({});
    Spin base = spinOf({"23456", "BBB67", "45678"});
    ASSERT_TRUE(base.effects.contains(EFFECT_BONUS));
    m_rules.drawn(base);
    EXPECT_FALSE(m_rules.bigWinArmed());
    m_rules.stopped(base);
    EXPECT_FALSE(base.effects.contains(EFFECT_BONUS)) << "no bonus game belongs to this machine";
}

TEST_F(RerireduRulesTest, TheCountDrawReadsItsRowAndGivesNothingOnAnEmptyOne) {
    Spin spin = spinOf({"23456", "34567", "45678"});
    EXPECT_EQ(m_rules.getChangeWildNum(spin), 0);
    m_level.vecRandChangeToWildProb = always(3);
    EXPECT_EQ(m_rules.getChangeWildNumByLevel(spin), 3);
}

} // namespace
