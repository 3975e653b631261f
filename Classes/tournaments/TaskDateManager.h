#pragma once

#include <string>

/// The player's daily tasks.
class TaskDateManager {
public:
    static TaskDateManager* getInstance();

    void initTaskData();

    void updateTaskData(const std::string& task);
    int getCompletedTipID();
};
