#pragma once

#include "themes/common/MachineEntry.h"

/// Santa's Sleigh Ride (Rovivazad2018): its entry (themes/common/MachineEntry.h).
struct Rovivazad2018Machine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
