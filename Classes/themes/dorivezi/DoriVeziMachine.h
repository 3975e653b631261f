#pragma once

struct MachineRow;

/// DoriVezi's row.
const MachineRow& doriVeziRow();
