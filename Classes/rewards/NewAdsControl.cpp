#include "rewards/NewAdsControl.h"

#include "engine/core/Registry.h"

NewAdsControl* NewAdsControl::SharedNewAdsControl() {
    return &engine::Registry::get<NewAdsControl>();
}

void NewAdsControl::adjustAppType(int /*place*/) {
    // TODO(rewards)
}
