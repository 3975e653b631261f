#pragma once

#include "themes/common/MachineEntry.h"

/// Wool Ball Kittens (WoolBall): its entry (themes/common/MachineEntry.h).
struct WoolBallMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
