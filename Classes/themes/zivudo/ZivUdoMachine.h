#pragma once

#include "themes/common/MachineEntry.h"

/// Ember Forge (ZivUdo): its entry (themes/common/MachineEntry.h).
struct ZivUdoMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
