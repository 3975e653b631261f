#pragma once

struct MachineRow;

/// RidEzore's row.
const MachineRow& ridEzoreRow();
