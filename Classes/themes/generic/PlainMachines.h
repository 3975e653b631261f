#pragma once

#include <span>

struct MachineRow;

/// The rows of the generic machines of bonus games, tall symbols and unusual grids, as the catalogue groups
/// them.
struct PlainMachines {
    static std::span<const MachineRow> rows();
};
