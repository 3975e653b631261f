#pragma once

struct MachineRow;

/// Zezodidod's row.
const MachineRow& zezodidodRow();
