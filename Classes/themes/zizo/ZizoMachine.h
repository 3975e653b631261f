#pragma once

struct MachineRow;

/// Zizo's row.
const MachineRow& zizoRow();
