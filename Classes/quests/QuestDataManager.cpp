#include "quests/QuestDataManager.h"

#include "engine/core/Registry.h"

QuestDataManager* QuestDataManager::getInstance() {
    return &engine::Registry::get<QuestDataManager>();
}

bool QuestDataManager::getIsQuestScene() const {
    // TODO(quests)
    return {};
}

bool QuestDataManager::isTaskLevel() const {
    // TODO(quests)
    return {};
}

bool QuestDataManager::getIsCompleted() const {
    // TODO(quests)
    return {};
}

void QuestDataManager::updateTaskInfo(const std::string& /*task*/, std::int64_t /*amount*/) {
    // TODO(quests)
}

std::string QuestDataManager::getSymbolNameInQuest(int /*symbolType*/) const {
    // TODO(quests)
    return {};
}
