#include "quests/CollectActivityItem.h"

CollectActivityItem* CollectActivityItem::create(engine::Node* /*owner*/) {
    // TODO(quests)
    return nullptr;
}

void CollectActivityItem::playMoveAnima() {
    // TODO(quests)
}
