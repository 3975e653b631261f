#pragma once

#include "themes/common/MachineEntry.h"

/// Meteor Canyon (Vezedur): its entry (themes/common/MachineEntry.h).
struct VezedurMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
