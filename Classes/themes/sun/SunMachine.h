#pragma once

struct MachineRow;

/// Sun's row.
const MachineRow& sunRow();
