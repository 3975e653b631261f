#pragma once

#include <span>

struct MachineRow;

/// The rows of the generic machines of bonus games, tall symbols and unusual grids, as the catalogue groups
/// them.
std::span<const MachineRow> plainMachines();
