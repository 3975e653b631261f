#include "quests/QuestTaskShow.h"

void QuestTaskShow::open(engine::Node* /*parent*/) {
    // TODO(quests)
}
