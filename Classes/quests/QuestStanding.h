#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Where the player stands in the quest, as reports tell it.
struct QuestStanding {
    struct Task {
        std::string name;
        std::int64_t progress = 0;
        std::int64_t need = 0;
    };

    bool isPlaying = false; ///< The player came here from the quest map.
    std::string activityName;
    int difficulty = 0;
    int index = 0;

    bool hasLevel = false; ///< The index names a level; what follows is that level's.
    std::string levelName;
    std::int64_t reward = 0;
    std::vector<Task> tasks;
};

QuestStanding currentQuestStanding();
