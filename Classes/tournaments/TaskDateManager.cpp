#include "tournaments/TaskDateManager.h"

#include "engine/core/Registry.h"

TaskDateManager* TaskDateManager::getInstance() {
    return &engine::Registry::get<TaskDateManager>();
}

void TaskDateManager::initTaskData() {
    // TODO(tournaments)
}

void TaskDateManager::updateTaskData(const std::string& /*task*/) {
    // TODO(tournaments)
}

int TaskDateManager::getCompletedTipID() {
    // TODO(tournaments)
    return -1;
}
