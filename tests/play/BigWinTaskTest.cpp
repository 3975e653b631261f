// The daily challenge "WIN A BIG WIN" counts every big or mega win that the player is shown, also the one
// that a feature round celebrates for its total.

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "tables/CsvLevelsInfo.h"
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

} // namespace
