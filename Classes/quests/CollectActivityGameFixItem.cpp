#include "quests/CollectActivityGameFixItem.h"

CollectActivityGameFixItem* CollectActivityGameFixItem::create(engine::Node* /*owner*/) {
    // TODO(quests)
    return nullptr;
}
