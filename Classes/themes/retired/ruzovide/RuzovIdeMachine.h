#pragma once

#include "themes/common/MachineEntry.h"

/// Bamboo Panda Grove (RuzovIde), a retired machine that no lobby lists: its entry
/// (themes/common/MachineEntry.h).
struct RuzovIdeMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
