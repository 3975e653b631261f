#include "social/FBCommunityMode.h"

#include "engine/core/Registry.h"

FBCommunityMode* FBCommunityMode::SharedFBCommunityMode() {
    return &engine::Registry::get<FBCommunityMode>();
}

void FBCommunityMode::onFBCommunity(const std::string& /*link*/) {
    // TODO(social)
}
