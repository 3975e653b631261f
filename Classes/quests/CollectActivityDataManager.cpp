#include "quests/CollectActivityDataManager.h"

#include "engine/core/Registry.h"

CollectActivityDataManager* CollectActivityDataManager::getInstance() {
    return &engine::Registry::get<CollectActivityDataManager>();
}

void CollectActivityDataManager::updateCollectActivityData() {
    // TODO(quests)
}

bool CollectActivityDataManager::getHaveCollectActivity() const {
    // TODO(quests)
    return {};
}

int CollectActivityDataManager::getCollectActStatus() const {
    // TODO(quests)
    return {};
}

bool CollectActivityDataManager::iSAddCollectItemEffect() {
    // TODO(quests)
    return {};
}

void CollectActivityDataManager::updateCollectUserInfoDifficultyDegree(std::int64_t /*totalBet*/) {
    // TODO(quests)
}
