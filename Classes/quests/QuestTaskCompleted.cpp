#include "quests/QuestTaskCompleted.h"

void QuestTaskCompleted::open(engine::Node* /*parent*/) {
    // TODO(quests)
}
