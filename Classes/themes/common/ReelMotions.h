#pragma once

#include "state/ReelMotion.h"

/// The reel motions that several themed machines share, which their rows name (`ReelRow::motion`). Each
/// names only where it differs from the generic machine's motion.
namespace reelmotion {

/// The themed machines' usual reels: four runs, and three more for each reel that may complete a feature;
/// no hop as they start, a small bounce as they land.
inline constexpr ReelMotion kSteady{
    .normalMoveSpeed = 2000,
    .normalRunTimes = 4,
    .normalRunIntervalReel = 2,
    .beginJumpTime = 0,
    .beginJumpHeight = 0,
    .downJumpTime = 0.22f,
    .downJumpHeight = 10,
    .quickStopDownJumpTime = 0.22f,
    .quickStopDownJumpHeight = 10,
};

/// Reels that hop as they start, run one more turn for each further reel and land with a bounce.
inline constexpr ReelMotion kHopping{
    .normalMoveSpeed = 2000,
    .normalRunTimes = 4,
    .downJumpTime = 0.15f,
    .downJumpHeight = 15,
    .quickStopDownJumpTime = 0.1f,
    .quickStopDownJumpHeight = 10,
};

/// Quick reels that land with a small bounce, and long runs for a feature.
inline constexpr ReelMotion kQuickLongRuns{
    .normalMoveSpeed = 2100,
    .maxEffectRunTimes = 25,
    .normalRunIntervalReel = 2,
    .effectRunIntervalReel = 6,
    .beginJumpTime = 0,
    .beginJumpHeight = 0,
    .downJumpTime = 0.1f,
    .downJumpHeight = 10,
    .quickStopDownJumpTime = 0.1f,
    .quickStopDownJumpHeight = 10,
};

/// Reels that run four turns, and long for a feature, with no hop as they start and a small bounce as they
/// land.
inline constexpr ReelMotion kLongRuns{
    .normalMoveSpeed = 1800,
    .normalRunTimes = 4,
    .maxEffectRunTimes = 25,
    .normalRunIntervalReel = 2,
    .effectRunIntervalReel = 6,
    .beginJumpTime = 0,
    .beginJumpHeight = 0,
    .downJumpTime = 0.18f,
    .downJumpHeight = 10,
    .quickStopDownJumpTime = 0.18f,
    .quickStopDownJumpHeight = 10,
};

/// A motion whose reels run at another speed.
constexpr ReelMotion atSpeed(ReelMotion motion, float speed) {
    motion.normalMoveSpeed = speed;
    return motion;
}

} // namespace reelmotion
