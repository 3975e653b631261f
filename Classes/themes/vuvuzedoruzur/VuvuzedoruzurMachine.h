#pragma once

struct MachineRow;

/// Vuvuzedoruzur's row.
const MachineRow& vuvuzedoruzurRow();
