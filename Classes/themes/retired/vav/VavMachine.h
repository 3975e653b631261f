#pragma once

#include "themes/common/MachineEntry.h"

/// Carnival Medals (Vav), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct VavMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
    /// What `./dev pace` was last seen to meet here (tools/driver/PaceCheck.h).
    static constexpr const char* kPaceParting =
        "each medal that scrolls in draws its kind from the game's stream, and the last one drawn is the "
        "kind that lands and pays, so a quick stop, which scrolls fewer in, draws fewer";
};
