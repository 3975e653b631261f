#pragma once

struct MachineRow;

/// Zaraz's row.
const MachineRow& zarazRow();
