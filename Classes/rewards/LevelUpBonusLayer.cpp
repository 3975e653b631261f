#include "rewards/LevelUpBonusLayer.h"

LevelUpBonusLayer* LevelUpBonusLayer::create(GameMainLayer*, bool) {
    // TODO(rewards)
    return nullptr;
}

void LevelUpBonusLayer::doubleRewardCoin(bool) {
    // TODO(rewards)
}
