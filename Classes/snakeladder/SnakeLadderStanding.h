#pragma once

#include <string>

/// Which board the player has, as reports tell it.
struct SnakeLadderStanding {
    int tier = 0;
    std::string renewedId;
};

SnakeLadderStanding currentSnakeLadderStanding();
