#pragma once

struct MachineRow;

/// Dazov's row.
const MachineRow& dazovRow();
