// RuzereraVeva's rules on grids that the test writes: the fire ball's bonus symbol and the wilds of its
// reward spin, the volcano's collection of 9s over its reward spins, and the owed big win that waits for
// them.

#include "themes/ruzereraveva/RuzereraVevaRules.h"

#include "tests/themes/common/SpinFixture.h"
#include "themes/common/CellRules.h"

#include <gmock/gmock.h>

#include <numeric>

using testing::IsEmpty;

namespace {

using Rules = RuzereraVevaRules;

// Tests play whole features by hand: drawnSpin gives the rules a spin with the reward spins still
// to come, stop counts a reward spin off and calls stopped, and the number that stop returns goes
// into the next drawnSpin. Stage, bonus cell, chunks and collected cells live in the rules between
// those calls, so skipping a stop or passing a wrong number would break the sequence. After the
// rules change a grid, the tests price it again and expect the same wins. This picture has no
// wild, no 9 and no winning row.
const pictures::Picture kPlain{"12345", "23456", "34567"};
/// Every line pays, so that any cell that the rules rewrite changes the win.
const pictures::Picture kAllPay{"11111", "11111", "11111"};

class RuzereraVevaRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    RuzereraVevaRulesTest() : SpinFixture(7) {}

    /// A spin drawn with this many reward spins to come, as the game hands it to the rules.
    Spin drawnSpin(const pictures::Picture& picture, int rewardSpins) {
        Spin spin = spinOf(picture, rewardSpins > 0 ? SpinKind::Reward : SpinKind::Paid);
        // The number must be on the spin before drawn runs, as the rules read from it how far a
        // feature has come.
        spin.respins.left = rewardSpins;
        m_rules.drawn(spin);
        return spin;
    }
    /// Stops the spin, which the game counted off as it started it when it was a reward spin; gives the
    /// reward spins that the next one is drawn with.
    int stop(Spin& spin) {
        if (spin.mode.kind == SpinKind::Reward) {
            // Counting off comes before stopped, so the rules see the spins that remain after this
            // one and can end the feature at 0 or grant more. A paid spin is not counted, which
            // lets a newly granted number pass unchanged.
            --spin.respins.left;
        }
        m_rules.stopped(spin);
        return spin.respins.left;
    }
    static int count(const Spin& spin, TAG_SYMBOL_TYPE type) {
        return static_cast<int>(spin.grid.holding({type}).size());
    }
    // Match counts are added up, not amounts; the sum serves to tell a paying grid from one that
    // pays nothing.
    static std::int64_t pays(const Spin& spin) {
        return std::accumulate(spin.wins.begin(), spin.wins.end(), std::int64_t{0},
                               [](std::int64_t sum, const LineInfoTag& win) { return sum + win.matchCount; });
    }

    Rules m_rules;
};

TEST_F(RuzereraVevaRulesTest, TheFireBallsRewardSpinDropsWildsOffTheBonusReelAndPaysWhatItShows) {
    m_level.vecRandomOnePlayType = always(0);
    // The counts try both limits: 0 is raised to the 2 wilds that are always dropped, 2 and 5
    // stand, and 40 is held to 14.
    for (const int drawn : {0, 2, 5, 40}) {
        m_level.vecRandomChangeSymbolProb = always(drawn);
        Spin first = drawnSpin(kAllPay, 0);
        ASSERT_EQ(m_rules.stage(), Rules::kFireBallStage);
        const MatrixPos bonus = m_rules.bonusCell();
        EXPECT_EQ(first.grid.at(bonus), SYMBOL_BONUS);
        EXPECT_EQ(count(first, SYMBOL_WILD), 0) << "the first spin only shows the bonus symbol";
        // The wins are copied because pricing again overwrites them. Rows of equal symbols pay
        // throughout, so the bonus symbol breaks a run and wins left from before it would differ.
        const std::vector<LineInfoTag> shown = first.wins;
        first.evaluateLines();
        EXPECT_EQ(first.wins, shown) << "the bonus symbol's cell pays as it shows";
        const int next = stop(first);
        EXPECT_TRUE(first.effects.contains(Rules::kFireBall));
        EXPECT_TRUE(m_rules.toldRewardSpins());
        EXPECT_EQ(m_rules.getBonusPosStore(), bonus);
        ASSERT_EQ(next, 1) << "one reward spin";

        // The bonus cell is carried over from the first spin, although this picture is a new one
        // and knows nothing of it.
        Spin reward = drawnSpin(kPlain, 1);
        EXPECT_EQ(reward.grid.at(bonus), SYMBOL_BONUS);
        const std::vector<MatrixPos>& wilds = m_rules.getChangeWild();
        ASSERT_GE(wilds.size(), 2U);
        EXPECT_EQ(wilds[0].y, wilds[1].y);
        EXPECT_NE(wilds[0].y, bonus.y) << "the two first wilds fall beside the bonus reel";
        EXPECT_NE(wilds[0].x, wilds[1].x);
        // Never more than the ordinary cells hold: 15 less the bonus symbol.
        EXPECT_EQ(std::ssize(wilds), std::clamp(drawn, 2, 14)) << drawn;
        EXPECT_EQ(count(reward, SYMBOL_WILD), std::ssize(wilds));
        EXPECT_TRUE(m_rules.dropsWilds());
        const std::vector<LineInfoTag> priced = reward.wins;
        reward.evaluateLines();
        EXPECT_EQ(reward.wins, priced) << "the wilds are priced";
        stop(reward);
        // The effect belongs to the spin that started the feature; its reward spin must not set it
        // off again.
        EXPECT_FALSE(reward.effects.contains(Rules::kFireBall));
    }
}

TEST_F(RuzereraVevaRulesTest, AVolcanoCutsItsNinesIntoChunksAndNoneMakesAnEmptyCollection) {
    m_level.vecRandomOnePlayType = always(1);
    // Counts above twelve are capped, so 30 gives 12, while 7 stays 7. The 0 comes last because
    // the checks after the loop need an empty collection.
    for (const int drawn : {12, 7, 30, 0}) {
        m_level.vecRandomOneSymbolNum = always(drawn);
        Spin spin = drawnSpin(kPlain, 0);
        ASSERT_EQ(m_rules.stage(), Rules::kVolcanoStage);
        EXPECT_EQ(spin.respins.left, Rules::kVolcanoSpins);
        for (const MatrixPos& cell : rulekit::cellsOfReel(spin.grid, 0)) {
            EXPECT_EQ(spin.grid.at(cell), SYMBOL_SCORE_9);
        }
        const std::vector<int>& chunks = m_rules.chunks();
        const int total = std::accumulate(chunks.begin(), chunks.end(), 0);
        // What the first spin placed is off the list already.
        EXPECT_EQ(total + count(spin, SYMBOL_SCORE_9) - 3, std::min(drawn, Rules::kMostNines))
            << "the first chunk is placed, the others wait";
        EXPECT_THAT(spin.wins, IsEmpty()) << "reel 0 stands aside while the collection runs";
        stop(spin);
        EXPECT_TRUE(spin.effects.contains(Rules::kVolcano));
    }
    EXPECT_THAT(m_rules.chunks(), IsEmpty());
    EXPECT_THAT(m_rules.getSymbol9PosStore(), IsEmpty()) << "a count of 0 collects nothing";
    // With no chunk left to come, a reward spin draws nothing for its arrival.
    m_random.script({1});
    Spin reward = drawnSpin(kPlain, Rules::kVolcanoSpins);
    EXPECT_EQ(m_random.scriptedLeft(), 1U) << "no draw is taken for a chunk that is not there";
    m_random.clearScript();
    EXPECT_EQ(count(reward, SYMBOL_SCORE_9), 3) << "reel 0 alone";
}

TEST_F(RuzereraVevaRulesTest, CollectedNinesStayAndTheEndPaysTheGridShownOnce) {
    m_level.vecRandomOnePlayType = always(1);
    m_level.vecRandomOneSymbolNum = always(12);
    for (int trial = 0; trial < 20; ++trial) {
        Spin first = drawnSpin(kPlain, 0);
        int left = stop(first);
        std::vector<MatrixPos> kept = m_rules.getSymbol9PosStore();
        int spins = 0;
        int dry = 0;
        // The limit of 40 keeps a collection that never ends from hanging the test; the check
        // after the loop then fails because spins are left.
        while (left > 0 && spins < 40) {
            ++spins;
            // Whether a chunk is waiting is read before the draw, since the draw may place it and
            // take it off the list.
            const bool chunkLeft = !m_rules.chunks().empty();
            Spin reward = drawnSpin(kPlain, left);
            for (const MatrixPos& cell : kept) {
                EXPECT_EQ(reward.grid.at(cell), SYMBOL_SCORE_9) << "collected cells stay";
            }
            // The collected cells leave reel 0 out, so its three 9s come off the grid's count.
            // With 4 collected, 7 on the grid means no arrival and 9 means that two came.
            const bool arrived = std::ssize(kept) < std::ssize(reward.grid.holding({SYMBOL_SCORE_9})) - 3;
            // An arrival may take its time while 3 or 2 spins are left, but with 1 left a waiting
            // chunk has to come, or the collection would end short of its count.
            EXPECT_TRUE(left > 1 || !chunkLeft || arrived) << "the last reward spin brings the next chunk";
            // This counts the spins in a row without an arrival. An arrival sets it back to 0,
            // matching the full run of reward spins that the rules give again.
            dry = arrived ? 0 : dry + 1;
            left = stop(reward);
            kept = m_rules.getSymbol9PosStore();
            EXPECT_LE(std::ssize(kept), Rules::kMostNines);
            EXPECT_TRUE(reward.effects.contains(Rules::kVolcano));
            if (left > 0) {
                EXPECT_THAT(reward.wins, IsEmpty()) << "a collection pays when it ends";
                continue;
            }
            EXPECT_TRUE(std::ssize(kept) == Rules::kMostNines || dry == Rules::kVolcanoSpins)
                << "twelve, or three spins that bring none";
            const std::vector<LineInfoTag> paid = reward.wins;
            reward.evaluateLines();
            EXPECT_EQ(reward.wins, paid) << "the end pays the grid shown";
            // Twelve collected cells and the three of reel 0 cover the whole window with 9s, so
            // the end must pay. A collection that ends short may pay nothing.
            if (std::ssize(kept) == Rules::kMostNines) {
                EXPECT_GT(pays(reward), 0);
            }
        }
        EXPECT_EQ(left, 0);
    }
}

TEST_F(RuzereraVevaRulesTest, AScatterThatACollectedNineCoversAwardsNothing) {
    m_level.vecRandomOnePlayType = always(1);
    m_level.vecRandomOneSymbolNum = always(12);
    bool covered = false;
    for (int trial = 0; trial < 30; ++trial) {
        // Three scatters along the top line, off reel 0; the first chunk of 9s may cover one.
        Spin spin = drawnSpin({"1SSS5", "23456", "34567"}, 0);
        const int scatters = count(spin, SYMBOL_SCATTER);
        EXPECT_EQ(spin.freeSpins.awarded > 0, scatters == 3) << "the award follows the scatters shown";
        covered |= scatters < 3;
    }
    // Without this the test could pass on three visible scatters alone; at least one of the 30
    // trials must have covered one.
    EXPECT_TRUE(covered);
}

TEST_F(RuzereraVevaRulesTest, APlainSpinNeverShowsReelZeroAllNinesAndPaysTheReelItShows) {
    m_level.vecRandomOnePlayType = always(2);
    for (int trial = 0; trial < 20; ++trial) {
        // Every row pays three 9s as drawn; the row whose 9 leaves reel 0 pays no more.
        Spin spin = drawnSpin({"00045", "00056", "00067"}, 0);
        EXPECT_EQ(m_rules.stage(), Rules::kPlain);
        EXPECT_EQ(spin.respins.left, 0);
        int nines = 0;
        for (const MatrixPos& cell : rulekit::cellsOfReel(spin.grid, 0)) {
            nines += spin.grid.at(cell) == SYMBOL_SCORE_9 ? 1 : 0;
        }
        EXPECT_EQ(nines, 2);
        const std::vector<LineInfoTag> paid = spin.wins;
        spin.evaluateLines();
        EXPECT_EQ(spin.wins, paid) << "the lines are priced on the reel shown";
    }
}

TEST_F(RuzereraVevaRulesTest, AnOwedBigWinWaitsForTheRewardSpinsAndReplacesTheFeature) {
    m_level.vecRandomOnePlayType = always(1);
    m_level.vecRandomOneSymbolNum = always(12);
    Spin first = drawnSpin(kPlain, 0);
    const int left = stop(first);
    // This spin is built without drawnSpin, because the owed flag has to be set before the rules
    // see it.
    Spin during = spinOf(kPlain, SpinKind::Reward);
    during.respins.left = left;
    during.bigWinOwed = true;
    m_rules.drawn(during);
    EXPECT_TRUE(during.bigWinOwed) << "owed while reward spins run";

    // The row still asks for a volcano on this paid spin. The plain stage and the 0 reward spins
    // show that the big win takes the feature's place and does not run beside it.
    Spin owed = spinOf(kPlain);
    owed.bigWinOwed = true;
    m_rules.drawn(owed);
    EXPECT_FALSE(owed.bigWinOwed);
    EXPECT_EQ(m_rules.stage(), Rules::kPlain);
    EXPECT_EQ(owed.respins.left, 0);
    EXPECT_EQ(count(owed, SYMBOL_WILD), 4) << "the pattern's wilds";
    EXPECT_THAT(owed.wins, testing::Not(IsEmpty()));
}

} // namespace
