#pragma once

#include "state/Config.h"

/// The reel motion of RazovoZuved and RuvudArav: quick reels that hop as they start and land with a bounce.
inline constexpr ReelMotion kRapidReelMotion{
    .normalMoveSpeed = 1450,
    .normalRunTimes = 5,
    .maxEffectRunTimes = 15,
    .normalRunIntervalReel = 1,
    .effectRunIntervalReel = 3,
    .beginRunReelIntervalTime = 0,
    .beginJumpTime = 0.2f,
    .beginJumpHeight = 20,
    .downJumpTime = 0.15f,
    .downJumpHeight = 15,
    .quickStopDownJumpTime = 0.1f,
    .quickStopDownJumpHeight = 30,
};
