/*
 * Declares the machine's entry as static members only, defined apart: the row in its own source,
 * the screen beside the game layer.
 */
#pragma once

#include "themes/common/MachineEntry.h"

#include <cstdint>

/// Dolphin Reef (Vuvuzedoruzur): its entry (themes/common/MachineEntry.h).
struct VuvuzedoruzurMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static std::int64_t simulateBonus(const BonusSimulation::Stake& stake);
    static void addDevScreens(ScreenTable& screens);
};
