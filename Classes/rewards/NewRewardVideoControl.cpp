#include "rewards/NewRewardVideoControl.h"

#include "engine/core/Registry.h"

NewRewardVideoControl* NewRewardVideoControl::SharedNewVideoControl() {
    return &engine::Registry::get<NewRewardVideoControl>();
}

void NewRewardVideoControl::showRewardVideo() {
    // TODO(rewards)
}

bool NewRewardVideoControl::currNoRewardVideo() const {
    // TODO(rewards)
    return {};
}

bool NewRewardVideoControl::getRewardVideoStatus() const {
    // TODO(rewards)
    return {};
}
