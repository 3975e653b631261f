#pragma once

/// The player's daily tasks.
class TaskDateManager {
public:
    static TaskDateManager* getInstance();

    void initTaskData();
};
