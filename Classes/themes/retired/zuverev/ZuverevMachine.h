#pragma once

#include "themes/common/MachineEntry.h"

/// Rainforest Kong (Zuverev), a retired machine that no lobby lists: its entry
/// (themes/common/MachineEntry.h).
struct ZuverevMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
