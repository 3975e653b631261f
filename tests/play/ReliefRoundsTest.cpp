// The relief for a player of the middle levels who runs low on coins comes six times an installation, and
// no more, also where each one is a machine's own round of respins: the screen counts each at the spin
// request that follows it, after the round's respins, on which no relief is drawn.

#include "engine/io/Settings.h"
#include "outcome/OutcomeRecords.h"
#include "tests/play/LinkMachineTest.h"

using namespace machine;

namespace {

class ReliefRoundsTest : public LinkMachineTest {};

TEST_F(ReliefRoundsTest, SixReliefRoundsComeToAPoorPlayerAndNoMore) {
    open("RidEzore"); // no coin lands by chance: every round is a relief's
    // Nor do drawn scatters open free spins, which would play where the reliefs' spins are counted.
    drawNoScatters();
    gameState().setCurrLevelIdx(5, false);
    int rounds = 0;
    for (int spin = 0; spin < 9; ++spin) {
        setCoins(3'000'000); // below the level's relief limit of 20 to 24 million
        pressSpin();
        ASSERT_TRUE(waitUntil([] { return reelsTurn(); }, 10)) << describe();
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30)) << describe();
        if (linkRules().roundRunning()) {
            ++rounds;
            ASSERT_TRUE(finishTheRound()) << describe();
        } else {
            ASSERT_TRUE(idlePastBigWins()) << describe();
        }
        EXPECT_EQ(engine::Settings::shared().getInt(kReliefFundsTimesKey), std::min(spin, 6))
            << "each relief counted at the next spin request";
    }
    EXPECT_EQ(rounds, 6);
}

TEST_F(ReliefRoundsTest, NoReliefIsDrawnOnARespinWhichNoSpinRequestCounts) {
    open("RidEzore");
    gameState().setCurrLevelIdx(5, false);
    setCoins(300'000'000); // above the level's relief limit
    planRound(6, 6, 0);    // a round that no relief starts, whose three respins land nothing
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkRules().phase() == LinkRules::Phase::Respinning; }, 60))
        << describe();
    landCoins(0);
    setCoins(3'000'000); // the player runs low while the respins are drawn
    ASSERT_TRUE(finishTheRound()) << describe();
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return reelsTurn(); }, 10)) << describe();
    // A relief drawn on the last respin would pay nothing there, and be counted here as one of the six.
    EXPECT_EQ(engine::Settings::shared().getInt(kReliefFundsTimesKey), 0);
}

} // namespace
