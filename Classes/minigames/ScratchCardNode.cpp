#include "minigames/ScratchCardNode.h"

ScratchCardNode* ScratchCardNode::create(engine::Node* /*owner*/) {
    // TODO(minigames)
    return nullptr;
}
