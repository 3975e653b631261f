#pragma once

#include <span>

struct MachineRow;

/// The rows of the generic machines of cascades, as the catalogue groups them.
struct CascadeMachines {
    static std::span<const MachineRow> rows();
};
