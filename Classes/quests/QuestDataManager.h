#pragma once

#include <cstdint>
#include <string>

/// The player's quest: its levels and their tasks.
class QuestDataManager {
public:
    static QuestDataManager* getInstance();
    bool getIsQuestScene() const;
    bool isTaskLevel() const;
    bool getIsCompleted() const;
    void updateTaskInfo(const std::string& task, std::int64_t amount);
    std::string getSymbolNameInQuest(int symbolType) const;
};
