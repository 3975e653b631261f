#pragma once

#include "themes/common/MachineEntry.h"

#include <cstdint>

/// Raven Crown (Ravo): its entry (themes/common/MachineEntry.h).
struct RavoMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static std::int64_t simulateBonus(const BonusSimulation::Stake& stake);
    static void addDevScreens(ScreenTable& screens);
    /// What `./dev pace` was last seen to meet here (tools/driver/PaceCheck.h).
    static constexpr const char* kPaceParting =
        "the paced player finds nothing to take on its bonus board after the first pick, and stalls";
};
