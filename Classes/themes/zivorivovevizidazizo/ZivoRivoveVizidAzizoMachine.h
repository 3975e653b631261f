#pragma once

#include "themes/common/MachineEntry.h"

/// Dragon & Tiger (ZivoRivoveVizidAzizo): its entry (themes/common/MachineEntry.h).
struct ZivoRivoveVizidAzizoMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
