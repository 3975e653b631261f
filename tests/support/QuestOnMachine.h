#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/io/Json.h"
#include "quests/ActivityManager.h"
#include "quests/QuestDataManager.h"

/// Puts the quest's first level on a machine with these tasks, at every difficulty, and plays it from the
/// quest map, so that the machine's counts reach the tasks. The sample quests give few machines the tasks
/// that a test asks about. Call it before the quest has loaded.
/// @return false when the quest could not be set up.
[[nodiscard]] inline bool questOnMachine(std::string_view levelKey,
                                         std::initializer_list<std::pair<const char*, std::int64_t>> tasks) {
    QuestDataManager& quest = *QuestDataManager::getInstance();
    ActivityManager& store = *ActivityManager::getInstance();
    if (quest.isLoaded()) {
        return false;
    }
    auto document = engine::Json::parse(store.getTableInfo(ActivityManager::kInfoTable, "FirstQuest"));
    if (!document) {
        return false;
    }
    engine::Json::Array taskInfo;
    for (const auto& [name, need] : tasks) {
        taskInfo.push_back(engine::Json::object({{"taskName", name}, {"needNum", need}}));
    }
    for (const char* difficulty : {"easy", "normal", "hard"}) {
        engine::Json::Array levels = (*document)[difficulty]["levelInfo"].items();
        if (levels.empty()) {
            return false;
        }
        levels[0].set("levelName", std::string(levelKey));
        levels[0].set("taskInfo", engine::Json::array(taskInfo));
        document->find(difficulty)->set("levelInfo", engine::Json::array(levels));
    }
    store.updateDatabase(ActivityManager::kInfoTable, "FirstQuest", document->dump());
    quest.initQuestData();
    quest.setIsQuestScene(true);
    return quest.isLoaded() && quest.isTaskLevel();
}

/// How far the quest level in play has come on a task; -1 when it has no such task.
[[nodiscard]] inline std::int64_t questProgress(std::string_view task) {
    for (const Quest_Task_Info& each : QuestDataManager::getInstance()->currentLevel()->tasks) {
        if (each.taskName == task) {
            return each.progress;
        }
    }
    return -1;
}
