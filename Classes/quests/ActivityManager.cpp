#include "quests/ActivityManager.h"

#include "engine/core/Registry.h"

ActivityManager* ActivityManager::getInstance() {
    return &engine::Registry::get<ActivityManager>();
}

bool ActivityManager::parseJsonData(const std::string&, const std::string&) {
    return false; // TODO(quests)
}
