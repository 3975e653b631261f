#pragma once

#include <span>

struct MachineRow;

/// The rows of the generic machines of wild features, as the catalogue groups them.
struct WildMachines {
    static std::span<const MachineRow> rows();
};
