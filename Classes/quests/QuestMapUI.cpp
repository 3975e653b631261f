#include "quests/QuestMapUI.h"

engine::Scene* QuestMapUI::createScene() {
    // TODO(quests)
    return nullptr;
}
