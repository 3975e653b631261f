#pragma once

struct MachineRow;

/// RuzereraVeva's row.
const MachineRow& ruzereraVevaRow();
