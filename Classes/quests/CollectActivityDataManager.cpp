#include "quests/CollectActivityDataManager.h"

#include "engine/core/Registry.h"

CollectActivityDataManager* CollectActivityDataManager::getInstance() {
    return &engine::Registry::get<CollectActivityDataManager>();
}

void CollectActivityDataManager::updateCollectActivityData() {
    // TODO(quests)
}
