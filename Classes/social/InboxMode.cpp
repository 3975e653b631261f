#include "social/InboxMode.h"

#include "engine/core/Registry.h"

InboxMode* InboxMode::SharedInboxMode() {
    return &engine::Registry::get<InboxMode>();
}

void InboxMode::initInboxIfo() {
    // TODO(social)
}

std::vector<std::map<std::string, std::string>> InboxMode::getInboxData() const {
    return {}; // TODO(social)
}

void InboxMode::saveRewardVideo() {
    // TODO(social)
}
