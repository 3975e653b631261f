#pragma once

struct MachineRow;

/// ZUZURE's row.
const MachineRow& zuzureRow();
