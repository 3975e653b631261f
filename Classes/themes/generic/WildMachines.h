#pragma once

#include <span>

struct MachineRow;

/// The rows of the generic machines of wild features, as the catalogue groups them.
std::span<const MachineRow> wildMachines();
