#pragma once

#include "themes/common/MachineEntry.h"

/// Carnival Medals (Vav), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct VavMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
    /// What `./dev pace` was last seen to meet here (tools/driver/PaceCheck.h).
    static constexpr const char* kPaceParting =
        "a spin whose medals land draws a value each frame while its reels run, so a quick stop draws fewer";
};
