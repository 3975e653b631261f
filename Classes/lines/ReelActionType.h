#pragma once

/// A reel's anticipation state: what the player is waiting for while it runs.
enum ReelActionType : int {
    REEL_NORMAL = 0,
    REEL_FIRST_HIT = 1,    ///< holds the first scatter or bonus of a pay line
    REEL_SECOND_HIT = 2,   ///< holds the second one
    REEL_SPEED_UP = 3,     ///< comes after the second one and runs long
    REEL_SPEED_UP_HIT = 4, ///< runs long and shows a bonus symbol
};
