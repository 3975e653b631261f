#pragma once

/// How far the spinning reels are.
enum SpinStage : int {
    SPIN_STAGE_IDLE = 0,       ///< no reel moves; a press starts a spin
    SPIN_STAGE_RUNNING = 1,    ///< every reel has started; a press asks for a quick stop
    SPIN_STAGE_QUICK_STOP = 2, ///< a press is ignored
    SPIN_STAGE_STARTING = 3,   ///< a press is ignored
};
