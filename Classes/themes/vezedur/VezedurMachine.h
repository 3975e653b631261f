#pragma once

struct MachineRow;

/// Vezedur's row.
const MachineRow& vezedurRow();
