#include "tournaments/RemindBoxNode.h"

RemindBoxNode* RemindBoxNode::create() {
    // TODO(tournaments)
    return nullptr;
}

void RemindBoxNode::playAnimation(const std::string& /*timeline*/, float /*seconds*/) {
    // TODO(tournaments)
}

void RemindBoxNode::initCoinNum(std::int64_t /*coins*/) {
    // TODO(tournaments)
}
