#pragma once

struct MachineRow;

/// Rorovur's row: a retired machine, which no lobby lists.
const MachineRow& rorovurRow();
