// The relief for a player of the middle levels who runs low on coins comes six times an installation, and
// no more, also where each one is a machine's own round of respins: the screen counts each at the spin
// request that follows it, after the round's respins, on which no relief is drawn.

#include "engine/io/Settings.h"
#include "machine/screen/SpinState.h"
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

// Tidal Treasure's rules clean up after every stop as when the player leaves, and Bamboo Shuffle's win arms
// a respin of the grid, which a press starts at once, with no spin request, and whose draw clears the mark:
// neither leaves the relief of the spin before uncounted for a player who lets the reels run out, where
// only a quick stop's request counted it.
TEST_F(ReliefRoundsTest, SixReliefWinsComeWhereTheRulesOrARespinClearTheMarkAfterTheSpin) {
    // Each waits on the machine's own screen: a game that took its place fails the wait, with the stage.
    const auto atRest = [] {
        if (!GameMainLayer::Instance()) {
            return false;
        }
        const SpinState& spin = screen().spinState();
        return spin.areGatesOpen() && !spin.m_bMoveAllSymbolAutoArmed && !spin.m_bMoveAllSymbolPending;
    };
    for (const char* machine : {"Dedad", "Panda"}) {
        SCOPED_TRACE(machine);
        ASSERT_TRUE(openMachine(machine));
        finishDailyWinTasks();
        // Nor do drawn bonus symbols open Bamboo Shuffle's picnic, which would take the screen between spins.
        drawNoScatters();
        drawNoBonus();
        gameState().setCurrLevelIdx(5, false);
        engine::Settings::shared().setInt(kReliefFundsTimesKey, 0);
        for (int spin = 0; spin < 9; ++spin) {
            setCoins(3'000'000); // below the level's relief limit of 20 to 24 million
            pressSpin();
            ASSERT_TRUE(waitUntil([] { return reelsTurn(); }, 10)) << describe();
            // A respin that a win arms is started at once by a press, which is no spin request.
            const auto armedOrAtRest = [&] {
                return atRest() ||
                       (GameMainLayer::Instance() && screen().spinState().m_bMoveAllSymbolAutoArmed);
            };
            for (int respin = 0; respin < 10; ++respin) {
                ASSERT_TRUE(waitPastBigWins(armedOrAtRest, 60)) << describe();
                if (atRest()) {
                    break;
                }
                pressSpin();
                ASSERT_TRUE(waitUntil([] { return reelsTurn(); }, 10)) << describe();
            }
            ASSERT_TRUE(atRest()) << describe();
        }
        EXPECT_EQ(engine::Settings::shared().getInt(kReliefFundsTimesKey), 6);
    }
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
