/*
 * Gathers the static entry points through which the program reaches this machine, so no object of
 * it is needed.
 */
#pragma once

#include "themes/common/MachineEntry.h"

#include <cstdint>

/// Witch's Brew (Vovaro): its entry (themes/common/MachineEntry.h).
struct VovaroMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static std::int64_t simulateBonus(const BonusSimulation::Stake& stake);
    static void addDevScreens(ScreenTable& screens);
};
