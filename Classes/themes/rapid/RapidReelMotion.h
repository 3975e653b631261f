#pragma once

#include "state/ReelMotion.h"

/// The reel motion of RazovoZuved and RuvudArav: quick reels that hop as they start and land with a bounce.
/// It names only where it differs from the generic machine's motion.
inline constexpr ReelMotion kRapidReelMotion{
    .normalMoveSpeed = 1450,
    .normalRunTimes = 5,
    .maxEffectRunTimes = 15,
    .downJumpTime = 0.15f,
    .downJumpHeight = 15,
    .quickStopDownJumpTime = 0.1f,
    .quickStopDownJumpHeight = 30,
};
