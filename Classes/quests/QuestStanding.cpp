/*
 * Returns a default standing: not playing, no level and no tasks.
 */
#include "quests/QuestStanding.h"

QuestStanding currentQuestStanding() {
    // TODO(quests)
    return {};
}
