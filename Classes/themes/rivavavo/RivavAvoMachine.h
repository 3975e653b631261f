#pragma once

#include "themes/common/MachineEntry.h"

/// Jungle Stomp (RivavAvo): its entry (themes/common/MachineEntry.h).
struct RivavAvoMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
