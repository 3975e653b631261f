#pragma once

#include "themes/common/MachineEntry.h"

/// Tiger Dawn (ZizedArora): its entry (themes/common/MachineEntry.h).
struct ZizedAroraMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
