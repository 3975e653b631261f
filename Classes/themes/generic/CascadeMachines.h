#pragma once

#include <span>

struct MachineRow;

/// The rows of the generic machines of cascades, as the catalogue groups them.
std::span<const MachineRow> cascadeMachines();
