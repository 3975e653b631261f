#pragma once

struct MachineRow;

/// RereriNew's row.
const MachineRow& rereriNewRow();
