// The daily challenge "WIN A BIG WIN" counts every big or mega win that the player is shown, also the one
// that a feature round celebrates for its total, and the day's first pays its 100,000 on top of the win, told
// by its toast.

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/play/LinkMachineTest.h"
#include "tournaments/TaskDateManager.h"

#include <vector>

namespace {

class BigWinTaskTest : public LinkMachineTest {
protected:
    static const TaskInfo& bigWinTask() {
        return TaskDateManager::getInstance()->getTaskInfo(TaskDateManager::getTaskIndex("task_big_win"));
    }
};

TEST_F(BigWinTaskTest, ALinkRoundsMegaWinCompletesTheChallenge) {
    open("ViziRirid", false);
    ASSERT_FALSE(bigWinTask().completed);
    // Fourteen coins worth two bets each: no line pays, and the round's total is a mega win.
    planRound(13, 14, 1);
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    bool celebrated = false;
    ASSERT_TRUE(tapPopupsUntil([&] {
        celebrated |= find<BigAndMegaLayer>() != nullptr;
        return celebrated;
    })) << describe();
    EXPECT_GE(paid().total, 16 * totalBet());
    EXPECT_TRUE(bigWinTask().completed) << "the round's mega win is a big win for the challenge";
    ASSERT_TRUE(finishTheRound() && waitUntilIdle());
}

class FirstBigWinTest : public FeatureTest {};

TEST_F(FirstBigWinTest, PaysTheChallengesRewardOnceOnTopOfTheWinAndSaysSo) {
    ASSERT_TRUE(openMachine("Nilequeen"));
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rig({"00000", "00000", "00000"});
    const std::int64_t afterBet = coins();
    bool told = false;
    ASSERT_TRUE(waitPastBigWins([&] {
        told |= shows("WIN A BIG WIN") && shows("+100,000");
        return told;
    }));
    ASSERT_TRUE(idlePastBigWins());
    wait(5);
    EXPECT_GE(lastWin(), 16 * totalBet()) << "a mega win";
    EXPECT_EQ(coins(), afterBet + lastWin() + 100'000) << "the win, and the challenge's reward once";
}

} // namespace
