#pragma once

struct MachineRow;

/// DodAzezar's row.
const MachineRow& dodAzezarRow();
