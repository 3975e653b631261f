#pragma once

#include <span>

struct MachineRow;

/// The rows of the generic machines of free-spin features, as the catalogue groups them.
struct FreeSpinMachines {
    static std::span<const MachineRow> rows();
};
