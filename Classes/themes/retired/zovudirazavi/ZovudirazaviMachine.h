#pragma once

struct MachineRow;

/// Zovudirazavi's row: a retired machine, which no lobby lists.
const MachineRow& zovudirazaviRow();
