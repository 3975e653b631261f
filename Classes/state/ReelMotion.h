#pragma once

/// How the reels move. Lengths of runs are in strip blocks, heights in points, times in seconds. The defaults
/// are the generic machine's; a machine gives its own in its row (`ReelRow::motion`).
struct ReelMotion {
    float normalMoveSpeed = 2500;       ///< Points a second.
    int normalRunTimes = 2;             ///< The first reel's run.
    int maxEffectRunTimes = 14;         ///< The run of the first reel that may complete a feature.
    int normalRunIntervalReel = 1;      ///< Added for each further reel.
    int effectRunIntervalReel = 3;      ///< Added for each further reel that may complete a feature.
    float beginRunReelIntervalTime = 0; ///< Between the starts of two reels.
    float beginJumpTime = 0.2f;
    float beginJumpHeight = 20;
    float downJumpTime = 0.2f;
    float downJumpHeight = 20;
    float quickStopDownJumpTime = 0.2f;
    float quickStopDownJumpHeight = 20;
};
