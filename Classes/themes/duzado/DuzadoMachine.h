#pragma once

struct MachineRow;

/// Duzado's row.
const MachineRow& duzadoRow();
