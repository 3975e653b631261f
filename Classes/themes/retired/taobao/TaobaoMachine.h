#pragma once

#include "themes/common/MachineEntry.h"

#include <cstdint>

/// Bargain Bazaar (Taobao), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct TaobaoMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static std::int64_t simulateBonus(const BonusSimulation::Stake& stake);
    static void addDevScreens(ScreenTable& screens);
};
