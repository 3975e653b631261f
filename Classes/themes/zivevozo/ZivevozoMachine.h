#pragma once

struct MachineRow;

/// Zivevozo's row.
const MachineRow& zivevozoRow();
