/*
 * Checks the wording of quest tasks by feeding one table of tasks to the progress, description and
 * percent functions of QuestTexts and comparing the three results row by row.
 */
#include "quests/QuestTexts.h"
#include "tests/support/GameTest.h"

namespace {

using QuestTextsTest = PreparedGameTest;

TEST_F(QuestTextsTest, CoinTasksShowAPercentageAndTheRestACount) {
    prepare();
    struct Case {
        Quest_Task_Info task;
        const char* progress;
        const char* description;
        float percent;
    };
    for (const Case& row : {
             // A WinCoin task at 2,500 of 10,000 reads 25%, while a Spin task at 12 of 50 keeps
             // the count 12/50 although its percent is 24.
             Case{{"WinCoin", "Win %s coins", 10'000, 2'500}, "25%", "Win 10K coins", 25},
             Case{{"Spin", "Spin %s times", 50, 12}, "12/50", "Spin 50 times", 24},
             Case{{"Spin", "Spin %s times, %s!", 1'500, 0}, "0/1500", "Spin 1,500 times, %s!", 0},
             Case{{"WinCoin", "Win big", 0, 0}, "100%", "Win big", 100},
             Case{{"SYMBOL_WILD", "%d wilds %s", 0, 0}, "0/0", "%d wilds 0", 100},
         }) {
        SCOPED_TRACE(row.task.taskDescribe);
        EXPECT_EQ(QuestTexts::progress(row.task), row.progress);
        EXPECT_EQ(QuestTexts::description(row.task), row.description)
            << "the first mark only, never a format";
        EXPECT_FLOAT_EQ(QuestTexts::percent(row.task), row.percent)
            << "a task that needs nothing is complete";
    }
}

} // namespace
