/*
 * Turns a quest task record into the short strings and the percentage that a quest screen shows,
 * with coin tasks worded apart from the rest.
 */
#include "quests/QuestTexts.h"

#include "state/DataCenter.h"

#include <fmt/format.h>

namespace QuestTexts {

bool isCoinTask(const Quest_Task_Info& task) {
    return task.taskName == "WinCoin" || task.taskName == "FreeSpinWin";
}

std::string description(const Quest_Task_Info& task) {
    const std::string need = isCoinTask(task)
                                 ? DataCenter::SharedDataCenter()->getStarLevelCoin(task.needNum, 1)
                                 : DataCenter::changeNumToString(task.needNum);
    std::string text = task.taskDescribe;
    // Only the first mark is replaced; a text without one is returned unchanged.
    if (const std::size_t mark = text.find("%s"); mark != std::string::npos) {
        text.replace(mark, 2, need);
    }
    return text;
}

float percent(const Quest_Task_Info& task) {
    if (task.needNum <= 0) {
        return 100;
    }
    // The product is taken in double, so a large coin count cannot overflow an integer.
    return static_cast<float>(static_cast<double>(task.progress) * 100.0 / static_cast<double>(task.needNum));
}

std::string progress(const Quest_Task_Info& task) {
    if (isCoinTask(task)) {
        // The cast drops the fraction: 1 of 3 shows as 33%.
        return fmt::format("{}%", static_cast<int>(percent(task)));
    }
    return fmt::format("{}/{}", task.progress, task.needNum);
}

std::string levelPicture(const Quest_Info& level) {
    return "quest_" + level.levelName + ".png";
}

} // namespace QuestTexts
