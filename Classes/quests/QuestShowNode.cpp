#include "quests/QuestShowNode.h"

QuestShowNode* QuestShowNode::create(engine::Node* /*owner*/) {
    // TODO(quests)
    return nullptr;
}
